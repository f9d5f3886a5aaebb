#pragma once

#include <string>
#include <vector>

#include "hero/HeroScript.h"

namespace kestrava::testing {

// A hero that only writes down what its input asks of it ("StartWalking(-1)", "StartAttackJump",
// "DodgeRight", "StopIfWalking", "StopMovement"), for the input's tests on any backend.
class HeroCallRecorder : public HeroScript {
public:
    KESTRAVA_COMPONENT(HeroCallRecorder)

    std::vector<std::string> calls;

    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
    void StartWalking(int dir) override { calls.push_back("StartWalking(" + std::to_string(dir) + ")"); }
    void StopIfWalking() override { calls.push_back("StopIfWalking"); }
    void StopMovement() override { calls.push_back("StopMovement"); }
    void StartAttackJump() override { calls.push_back("StartAttackJump"); }
    void DodgeLeft() override { calls.push_back("DodgeLeft"); }
    void DodgeRight() override { calls.push_back("DodgeRight"); }
};

}  // namespace kestrava::testing
