#pragma once
// What a component type's scene check reports during `brimful --check-scenes`.
// A type registers its check in its Reflect:
//
//   static void Reflect(engine::TypeBuilder<LevelGoal>& t) {
//       t.Field("stars", &LevelGoal::stars).SceneCheck(&LevelGoal::CheckScene);
//   }
//   void CheckScene(engine::SceneIssues& issues) const {
//       if (reachable < stars) issues.Error("stars", "this level has too few balls for its stars");
//   }
//
// The check runs once per component of that type in every checked scene,
// after the whole scene is built and its references resolved. The scene is not
// live: no hook has run (Awake, OnEnable, Start), and no object is active in
// the hierarchy, so find objects with includeInactive or walk
// GetGameObject().GetScene().Objects().

#include <string_view>

namespace engine {

class SceneIssues {
public:
    virtual ~SceneIssues() = default;
    // The scene cannot work as written: one error line naming the file, this
    // component's object and `field` ("LevelGoal.stars"); the check exits 1.
    virtual void Error(std::string_view field, std::string_view what) = 0;
    // Doubtful but playable: one warning line in the same shape; the check still exits 0.
    virtual void Warn(std::string_view field, std::string_view what) = 0;
};

}  // namespace engine
