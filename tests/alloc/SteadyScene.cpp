#include "SteadyScene.h"

#include "AllocationCounter.h"

#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/input/InputSink.h"
#include "engine/input/TouchSource.h"
#include "engine/input/TouchTracker.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/UiTypes.h"

#include <cmath>
#include <vector>

namespace alloctest {
namespace {

using engine::Vec2;
using engine::Vec3;

// What a ball's game code does each frame and step: reads its body, hears its
// contacts. Once a second, at its own moment, it is flicked up and sideways, so
// the valley never settles: balls roll, leave and meet each other all the time.
class BallWatch : public engine::Component {
public:
    void Update() override {
        if (body) speed = body->GetVelocity().Length();
    }
    void FixedUpdate() override {
        if (++steps_ % kStepsPerFlick != phase || !body) return;
        side_ = -side_;
        body->AddImpulse({0.6f * side_, 1.2f});
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { touches += c.pointCount; }
    void OnCollisionStay2D(const engine::Collision2D& c) override { touches += c.pointCount; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++partings; }

    static constexpr int kStepsPerFlick = 50;
    engine::Handle<engine::Rigidbody2D> body;
    int phase = 0;  // 0 .. kStepsPerFlick - 1
    float speed = 0.0f;
    int touches = 0;
    int partings = 0;

private:
    int steps_ = 0;
    float side_ = 1.0f;
};

// A countdown label's routine: a tick every quarter second, for ever.
class Ticker : public engine::Component {
public:
    void Start() override { StartRoutine(Tick()); }
    int ticks = 0;

private:
    engine::Routine Tick() {
        for (;;) {
            co_await engine::WaitForSeconds{0.25f};
            ++ticks;
        }
    }
};

// A finger put down and then held there, circling a few pixels each frame:
// touch, pointer and UI drag events every frame.
class CirclingFinger final : public engine::TouchSource {
public:
    explicit CirclingFinger(Vec2 centre) : centre_(centre) {}
    void Poll(engine::InputSink& sink) override {
        const float angle = 0.1f * static_cast<float>(frame_);
        const Vec2 at{centre_.x + 30.0f * std::cos(angle), centre_.y + 30.0f * std::sin(angle)};
        if (frame_++ == 0) sink.touches.FingerDown(0, at);
        else sink.touches.FingerMove(0, at);
    }

private:
    Vec2 centre_;
    int frame_ = 0;
};

// Screen points of the UI pieces: the canvas's middle is (540, 1170).
constexpr Vec2 kButtonCentre{540.0f, 370.0f};
constexpr Vec2 kListCentre{540.0f, 1770.0f};

// A line as a finger draws it with limited ink: every frame a point joins at
// the head and the oldest leaves at the tail, and collider and picture follow.
class InkLine : public engine::Component {
public:
    void Start() override {
        for (int i = 0; i < kPoints; ++i) Advance();
    }
    void Update() override {
        Advance();
        auto* edge = GetGameObject().GetComponent<engine::EdgeCollider2D>();
        auto* picture = GetGameObject().GetComponent<engine::LineRenderer>();
        edge->SetPoints(points_);
        shown_.clear();
        for (Vec2 p : points_) shown_.push_back({p.x, p.y, 0.0f});
        picture->SetPositions(shown_);
    }

private:
    static constexpr int kPoints = 40;
    void Advance() {
        const float x = 0.05f * static_cast<float>(head_++);
        if (static_cast<int>(points_.size()) == kPoints) points_.erase(points_.begin());
        points_.push_back({std::fmod(x, 8.0f) - 4.0f, 7.0f + 0.5f * std::sin(x)});
    }
    int head_ = 0;
    std::vector<Vec2> points_;
    std::vector<Vec3> shown_;
};

// What a drawing finger asks the world each frame: what lies under it, seen
// through the camera and at the world point, where balls gather.
class FingerQueries : public engine::Component {
public:
    void Update() override {
        auto& physics = engine::Physics2D::Of(GetEngine());
        for (Vec2 at : {Vec2{0.0f, -4.6f}, Vec2{-0.4f, -4.4f}, Vec2{3.0f, -1.5f}}) {
            found += physics.GetRayIntersection({at.x, at.y, -10.0f}, {0.0f, 0.0f, 1.0f}) ? 1 : 0;
            found += physics.GetRayIntersectionAll({at.x, at.y, -10.0f}, {0.0f, 0.0f, 1.0f}, hits_);
            found += physics.OverlapPointAll(at, hits_);
            found += physics.OverlapPoint(at) ? 1 : 0;
        }
    }
    int found = 0;

private:
    std::vector<engine::RaycastHit2D> hits_;
};

engine::RectTransform& UiRect(engine::Engine& e, const char* name, engine::Transform& parent, Vec2 at, Vec2 size) {
    engine::GameObject& o = e.CreateObject(name, std::make_unique<engine::RectTransform>(), &parent);
    auto& rt = dynamic_cast<engine::RectTransform&>(o.GetTransform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

}  // namespace

SteadyScene::SteadyScene(const ScenePieces& pieces) : pieces_(pieces) {
    BuildEngine();
    AddCamera();
    if (pieces_.balls) AddBalls();
    if (pieces_.tweens) AddTweens();
    if (pieces_.ui) AddUi();
    if (pieces_.routine) AddRoutine();
    if (pieces_.particles) AddParticles();
    if (pieces_.scrolling) AddScrollList();
    if (pieces_.finger) AddFinger();
    if (pieces_.drawing) AddDrawing();
    if (pieces_.queries) AddQueries();
    if (pieces_.crowd) AddCrowd();
}

// The program's engine: the same subsystems in the same order, headless.
void SteadyScene::BuildEngine() {
    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(config);
    engine::Engine& e = *engine_;
    engine::RegisterPhysics2DTypes(e.GetTypes());
    engine::RegisterRenderTypes(e.GetTypes());
    engine::RegisterUiTypes(e.GetTypes());
    auto& input = e.AddSubsystem<engine::Input>();
    input.SetPressQuery([&e](Vec2 screenPoint) {
        std::vector<engine::Handle<engine::GameObject>> targets;
        const engine::Camera* camera = engine::Camera::Main(e);
        if (!camera) return targets;
        const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        if (const auto hit = engine::Physics2D::Of(e).GetRayIntersection(ray.origin, ray.direction))
            targets.emplace_back(hit.collider->GetGameObject());
        return targets;
    });
    e.AddSubsystem<engine::Physics2D>(e);
    e.AddSubsystem<engine::Tweens>(e);
    e.AddSubsystem<engine::Renderer>();
    e.AddSubsystem<engine::Ui>(e);
    engine::data::InstallLoaders(e, config.assetsFolder);  // the project's layers, as the program reads them
}

void SteadyScene::AddCamera() {
    engine::GameObject& cam = engine_->CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>();
}

// A valley: a drawn line down and up again over two shelves, and balls dropped
// in a grid above it, kept rolling by their flicks.
void SteadyScene::AddBalls() {
    engine::Engine& e = *engine_;
    const std::vector<Vec2> line{{-4.0f, 2.0f}, {-2.0f, -3.0f}, {0.0f, -5.0f}, {2.0f, -3.0f}, {4.0f, 2.0f}};
    engine::GameObject& edge = e.CreateObject("Line");
    edge.AddComponent<engine::EdgeCollider2D>().SetPoints(line);
    auto& drawn = edge.AddComponent<engine::LineRenderer>();
    std::vector<Vec3> points;
    for (Vec2 p : line) points.push_back({p.x, p.y, 0.0f});
    drawn.SetPositions(points);
    drawn.SetWidth(0.1f);

    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject& shelf = e.CreateObject("Shelf");
        shelf.GetTransform().SetPosition({3.0f * static_cast<float>(side), -1.5f, 0.0f});
        shelf.AddComponent<engine::BoxCollider2D>().SetSize({1.5f, 0.3f});
        shelf.AddComponent<engine::SpriteRenderer>().SetSize({1.5f, 0.3f});
    }
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& ball = e.CreateObject("Ball");
        ball.GetTransform().SetPosition({-2.5f + 0.5f * static_cast<float>(i % 10), 1.0f + 0.5f * static_cast<float>(i / 10), 0.0f});
        auto& body = ball.AddComponent<engine::Rigidbody2D>();
        ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
        auto& sprite = ball.AddComponent<engine::SpriteRenderer>();
        sprite.SetShape(engine::SpriteShape::Circle);
        sprite.SetSize({0.4f, 0.4f});
        auto& watch = ball.AddComponent<BallWatch>();
        watch.body = engine::Handle<engine::Rigidbody2D>(body);
        watch.phase = i % BallWatch::kStepsPerFlick;
    }
}

// A box holding 300 balls in a heap: one island of some 800 touching contacts,
// more than Box2D's solver stack holds, kept awake by the flicks.
void SteadyScene::AddCrowd() {
    engine::Engine& e = *engine_;
    const auto wall = [&e](Vec2 at, Vec2 size) {
        engine::GameObject& o = e.CreateObject("Wall");
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<engine::BoxCollider2D>().SetSize(size);
    };
    wall({0.0f, -9.5f}, {7.0f, 0.5f});
    wall({-3.5f, -4.0f}, {0.5f, 11.0f});
    wall({3.5f, -4.0f}, {0.5f, 11.0f});
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& ball = e.CreateObject("Crowd");
        ball.GetTransform().SetPosition({-3.0f + 0.41f * static_cast<float>(i % 15), -9.0f + 0.41f * static_cast<float>(i / 15), 0.0f});
        auto& body = ball.AddComponent<engine::Rigidbody2D>();
        ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
        auto& watch = ball.AddComponent<BallWatch>();
        watch.body = engine::Handle<engine::Rigidbody2D>(body);
        watch.phase = i % BallWatch::kStepsPerFlick;
    }
}

// Endless loops as a level's decorations run them: a spinning star, a pulsing
// cup and a sequence with a callback in each loop.
void SteadyScene::AddTweens() {
    engine::Engine& e = *engine_;
    engine::GameObject& star = e.CreateObject("Star");
    star.AddComponent<engine::SpriteRenderer>().SetShape(engine::SpriteShape::Star);
    engine::tween::DoRotate(star.GetTransform(), {0.0f, 0.0f, 360.0f}, 1.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    engine::GameObject& cup = e.CreateObject("Cup");
    cup.GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    cup.AddComponent<engine::SpriteRenderer>().SetShape(engine::SpriteShape::Cup);
    engine::tween::DoScale(cup.GetTransform(), 1.2f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::GameObject& flag = e.CreateObject("Flag");
    engine::Transform& t = flag.GetTransform();
    engine::Tweens::Of(e)
        .NewSequence()
        .Append(engine::tween::DoLocalMoveX(t, 1.0f, 0.3f))
        .Append(engine::tween::DoLocalMoveX(t, 0.0f, 0.3f))
        .AppendCallback([&flag] { flag.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f}); })
        .SetLoops(-1);
}

// A screen canvas with a picture, a label and a button, one of them fading in and out.
void SteadyScene::AddUi() {
    engine::Engine& e = *engine_;
    engine::GameObject& root = e.CreateObject("Canvas", std::make_unique<engine::RectTransform>(), nullptr);
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.GetTransform();
    auto& picture = UiRect(e, "Picture", canvas, {0.0f, 800.0f}, {300.0f, 300.0f}).GetGameObject().AddComponent<engine::Image>();
    engine::tween::DoFade(picture, 0.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    auto& label = UiRect(e, "Label", canvas, {0.0f, 400.0f}, {600.0f, 100.0f}).GetGameObject().AddComponent<engine::UiText>();
    label.SetText("Level <color=#ffcc00>4</color>");
    engine::RectTransform& buttonRect = UiRect(e, "Button", canvas, {0.0f, -800.0f}, {400.0f, 150.0f});
    buttonRect.GetGameObject().AddComponent<engine::Image>();
    buttonRect.GetGameObject().AddComponent<engine::Button>();
    auto& caption = UiRect(e, "Caption", buttonRect, {0.0f, 0.0f}, {400.0f, 150.0f}).GetGameObject().AddComponent<engine::UiText>();
    caption.SetText("Play");
    engine::tween::DoAnchorPosY(buttonRect, -780.0f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
}

void SteadyScene::AddRoutine() { engine_->CreateObject("Countdown").AddComponent<Ticker>(); }

void SteadyScene::AddParticles() {
    engine::GameObject& o = engine_->CreateObject("Sparkles");
    o.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.SetLooping(true);
    ps.SetEmissionRate(40.0f);
    ps.SetBurstCount(10);
    ps.SetGravityModifier(0.3f);
    ps.Play();
}

void SteadyScene::AddFinger() {
    engine::Input::Of(*engine_).UseSource<CirclingFinger>(pieces_.scrolling ? kListCentre : kButtonCentre);
}

// The level list: a masked view over a column of rows, on a canvas of its own.
void SteadyScene::AddScrollList() {
    engine::Engine& e = *engine_;
    engine::GameObject& root = e.CreateObject("List Canvas", std::make_unique<engine::RectTransform>(), nullptr);
    root.AddComponent<engine::Canvas>().SetSortingOrder(1);
    engine::RectTransform& view = UiRect(e, "View", root.GetTransform(), kListCentre - Vec2{540.0f, 1170.0f}, {800.0f, 600.0f});
    view.GetGameObject().AddComponent<engine::Image>();
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = UiRect(e, "Content", view, {0.0f, 0.0f}, {800.0f, 2000.0f});
    for (int i = 0; i < 10; ++i)
        UiRect(e, "Row", content, {0.0f, 900.0f - 200.0f * static_cast<float>(i)}, {760.0f, 180.0f})
            .GetGameObject()
            .AddComponent<engine::Image>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(engine::Handle<engine::RectTransform>(content));
    scroll.SetHorizontal(false);
}

void SteadyScene::AddDrawing() {
    engine::GameObject& o = engine_->CreateObject("Ink");
    o.AddComponent<engine::EdgeCollider2D>();
    o.AddComponent<engine::LineRenderer>().SetWidth(0.1f);
    o.AddComponent<InkLine>();
}

void SteadyScene::AddQueries() { engine_->CreateObject("Finger").AddComponent<FingerQueries>(); }

std::size_t SteadyScene::CountAllocations(int warmUp, int frames) {
    engine_->RunFrames(warmUp);
    AllocationCounter::Start();
    engine_->RunFrames(frames);
    return AllocationCounter::Stop();
}

}  // namespace alloctest
