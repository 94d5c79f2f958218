/*
 * Shows either the default object or the theme picture by switching them in opposite directions,
 * and registers the group in the pool under its type.
 */
#include "ui/hud/BackgroundGroup.h"

void BackgroundGroup::LocateGroup() {
    Pool::Set<BackgroundGroup>(this);
}

void BackgroundGroup::SetTheme(bool isDefault, engine::SpritePtr sprite) {
    if (m_ImgBg) {
        m_ImgBg->sprite = std::move(sprite);
        m_ImgBg->gameObject().SetActive(!isDefault);
    }
    if (m_BgObj) m_BgObj->SetActive(isDefault);
}

void BackgroundGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(m_ImgBg)(m_BgObj);
}
