#pragma once
// A subscription that ends itself: destroying it (or calling End) unsubscribes its
// handler, so a component holding one as a member stops listening when it goes.
// It holds no pointer that can dangle: once the event is gone it reads empty and
// ending it does nothing.
//
//   engine::Subscription onWin = EventManager::OnWin(engine).SubscribeScoped(this, &GameManager::WinGameManager);

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    // `life` expires with `event`; `end(event)` unsubscribes the handler from it.
    Subscription(std::weak_ptr<void> life, void* event, std::function<void(void*)> end)
        : life_(std::move(life)), end_(std::move(end)), event_(event) {}
    Subscription(Subscription&& other) noexcept { Take(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            Take(other);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { End(); }

    // Unsubscribes now, if the event still lives; afterwards the subscription reads empty.
    void End() {
        if (!life_.expired() && end_) end_(event_);
        life_.reset();
        end_ = nullptr;
        event_ = nullptr;
    }
    // True while the handler is subscribed and its event lives.
    [[nodiscard]] bool Active() const { return end_ && !life_.expired(); }
    explicit operator bool() const { return Active(); }

private:
    void Take(Subscription& other) {
        life_ = std::move(other.life_);
        end_ = std::move(other.end_);
        event_ = std::exchange(other.event_, nullptr);
        other.life_.reset();
        other.end_ = nullptr;
    }

    std::weak_ptr<void> life_;
    std::function<void(void*)> end_;
    void* event_ = nullptr;  // only used while life_ has not expired
};

}  // namespace engine
