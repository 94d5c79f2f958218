/*
 * Gives a drawn component its rect, fetched through EnsureRectTransform when none is cached, and
 * multiplies its colour by the widget tint for the vertices.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* rt = m_rect.Get()) return *rt;
    RectTransform& rt = EnsureRectTransform(gameObject());
    m_rect = &rt;
    return rt;
}

Color Graphic::drawColor() const {
    return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a};
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace engine
