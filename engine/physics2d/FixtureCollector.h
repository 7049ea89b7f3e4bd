#pragma once
// A Box2D query callback that collects every fixture whose (padded) box
// overlaps the query box into a list the caller keeps and reuses.

#include <box2d/box2d.h>

#include <vector>

namespace engine::physics2d {

class FixtureCollector : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

}  // namespace engine::physics2d
