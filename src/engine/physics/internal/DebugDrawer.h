/*
 * Collects what Bullet draws as coloured line segments instead of rendering it. Bullet asks
 * getDebugMode what to draw, then calls the draw methods, which all end in `lines`; nothing here
 * empties that list, so it grows until its holder clears it.
 */
#pragma once
// Private to the physics module: Bullet's debug drawing into plain line segments.
#include <LinearMath/btIDebugDraw.h>

#include "engine/physics/PhysicsDebugLines.h"
#include "engine/physics/internal/BulletConvert.h"

namespace engine {

class DebugDrawer final : public btIDebugDraw {
  public:
    PhysicsDebugLines lines;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        lines.segments.push_back(
            {bt::FromBt(from), bt::FromBt(to), Color(color.x(), color.y(), color.z(), 1.f)});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                          const btVector3& color) override {
        drawLine(point, point + normal * 0.1f, color);
    }
    void reportErrorWarning(const char* warning) override;
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { m_mode = mode; }
    int getDebugMode() const override { return m_mode; }

  private:
    int m_mode = DBG_DrawWireframe | DBG_DrawContactPoints;
};

}  // namespace engine
