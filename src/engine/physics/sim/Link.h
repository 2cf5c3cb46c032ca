// What a joint asks of the solver. Each body has a joint frame; its x axis is the one to twist about. Radians.
#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <optional>

namespace Pelmar::Engine::Sim {

class Link : public btTypedConstraint {
 public:
  struct Range {
    float min;
    float max;
  };

  struct Rules {
    std::array<bool, 3> slides{};  ///< Along the axes of the second frame.
    std::optional<Range> twist;
    std::optional<float> swing;  ///< How far the two x axes may part.
    float spring = 0;
    float damper = 0;
    float restTwist = 0;
  };

  Link(btRigidBody& first, btRigidBody& second) : btTypedConstraint(D6_CONSTRAINT_TYPE, first, second) {}

  /// Of the first frame against the second.
  float Twist() const;

  btTransform inFirst = btTransform::getIdentity();
  btTransform inSecond = btTransform::getIdentity();
  Rules rules;

 private:
  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  btTransform FirstFrame() const { return m_rbA.getWorldTransform() * inFirst; }
  btTransform SecondFrame() const { return m_rbB.getWorldTransform() * inSecond; }
  bool IsSprung() const { return rules.spring > 0 || rules.damper > 0; }
};

}  // namespace Pelmar::Engine::Sim
