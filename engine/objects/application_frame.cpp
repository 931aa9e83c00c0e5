// The frame, in its fixed order, and the passes it is made of.
#include "engine/objects/application.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/time/post_queue.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_manager.h"
#include "engine/web/web_client.h"
#include "engine/widgets/input.h"

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
// Fixed steps use the same slack as deadlines, so 0.02 s frames give one step each.
constexpr double kFixedEpsilon = kTimeEpsilon;

}  // namespace

void Application::RunFrame(double realDeltaSeconds) {
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    // What the frame records reaches the trace's readers when the frame is over, however it ends.
    struct FrameTrace {
        Trace& trace;
        explicit FrameTrace(Trace& t) : trace(t) { trace.BeginFrame(); }
        ~FrameTrace() { trace.EndFrame(); }
        FrameTrace(const FrameTrace&) = delete;
        FrameTrace& operator=(const FrameTrace&) = delete;
    } frameTrace(trace_);
    // 1. Clocks and input.
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    time_.unscaledTime += realDeltaSeconds;
    double gameDelta = realDeltaSeconds * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDelta);
    time_.time += gameDelta;
    input_->Latch();
    // Replies reach the game here, between frames, in the order they were asked for.
    web_->DeliverReplies();
    // The fixed point: calls posted from other threads (and what timed posters have due by now).
    posted_->RunPosted(time_.unscaledTime);
    // 2. Starts of everything that became ready since the last frame.
    RunPendingStarts();
    // 3. Fixed steps: FixedUpdate, physics, its events, routines waiting for a fixed step.
    fixedAccumulator_ += gameDelta;
    RunFixedSteps();
    // 4. Starts for what the fixed steps switched on.
    RunPendingStarts();
    // 5. Update.
    RunPass(updaters_, &Component::Update, "Update");
    // 6. Delayed calls.
    scheduler_->RunDueInvokes();
    // 7. Routines.
    scheduler_->ResumeDue();
    // 8. Tweens.
    tweens_->Tick();
    // 9. LateUpdate.
    RunPass(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
    // 10. Deferred destroys.
    ProcessDestroys();
    // 11. A requested scene load.
    ApplySceneLoad();
    PruneSwitchedOff();
}

void Application::RunPendingStarts() {
    // A component waits only for being awakened, enabled and active; until one of those changes,
    // the same pass would start nothing.
    if (pendingStart_.empty() || !pendingStartsMayRun_) return;
    pendingStartsMayRun_ = false;
    // Components join the list when they wake, a room's only when it is first switched on, but
    // they start in the order they were added, as they would from one list of everything.
    auto byAttachOrder = [](const Component* a, const Component* b) {
        return a->attachOrder_ < b->attachOrder_;
    };
    if (!pendingStartInOrder_) {
        std::stable_sort(pendingStart_.begin(), pendingStart_.end(), byAttachOrder);
        pendingStartInOrder_ = true;
    }
    startPass_.swap(pendingStart_);
    startPassLimit_ = nextAttachOrder_;
    std::vector<Component*> keep;
    for (startPassAt_ = 0; startPassAt_ < startPass_.size(); ++startPassAt_) {
        Component* c = startPass_[startPassAt_];
        if (c->destroying_) continue;
        if (!c->enabled_ || !c->owner_->activeInHierarchy()) {
            keep.push_back(c);
            continue;
        }
        c->started_ = true;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
    startPass_.clear();
    startPassAt_ = 0;
    // What was added during the pass waits in pendingStart_ already; keep the order stable.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
    pendingStartInOrder_ = std::is_sorted(pendingStart_.begin(), pendingStart_.end(), byAttachOrder);
}

void Application::RunPass(const std::vector<Component*>& list, void (Component::*call)(),
                          const char* what) {
    // A pass runs what was attached when it began, in attach order. Nothing leaves the lists
    // while the frame runs (what is switched off or destroyed is pruned at its end); what is
    // switched on joins at its place (InsertInPass), and gets its turn if that is still to come,
    // as it would in one list of everything. Indices, not iterators: a join may move the list.
    runningPass_ = &list;
    runningPassLimit_ = nextAttachOrder_;
    for (runningPassAt_ = 0;
         runningPassAt_ < list.size() && list[runningPassAt_]->attachOrder_ < runningPassLimit_;
         ++runningPassAt_) {
        Component* c = list[runningPassAt_];
        if (c->destroying_ || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy())
            continue;
        try {
            (c->*call)();
        } catch (const std::exception& e) {
            log_.Error("Exception in " + c->TypeName() + "." + what + " on '" +
                       c->gameObject().name() + "': " + e.what());
        } catch (...) {
            log_.Error("Exception in " + c->TypeName() + "." + what);
        }
    }
    runningPass_ = nullptr;
}

void Application::ListForPasses(Component& c) {
    if (c.inPasses_) return;
    c.inPasses_ = true;
    if (c.wantsUpdate_) InsertInPass(updaters_, c);
    if (c.wantsFixedUpdate_) InsertInPass(fixedUpdaters_, c);
    if (c.wantsLateUpdate_) InsertInPass(lateUpdaters_, c);
}

void Application::InsertInPass(std::vector<Component*>& list, Component& c) {
    auto at = std::upper_bound(list.begin(), list.end(), &c, [](const Component* a, const Component* b) {
        return a->attachOrder_ < b->attachOrder_;
    });
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.insert(at, &c);
    // Joined behind the running pass's turn: the one whose turn it is moved up by one.
    if (runningPass_ == &list && index <= runningPassAt_) ++runningPassAt_;
}

void Application::PruneSwitchedOff() {
    if (!passesHoldSwitchedOff_) return;
    passesHoldSwitchedOff_ = false;
    auto off = [](Component* c) {
        if (!c->destroying_ && c->enabled_ && c->owner_->activeInHierarchy()) return false;
        c->inPasses_ = false;
        return true;
    };
    for (std::vector<Component*>* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_})
        std::erase_if(*list, off);
}

void Application::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kFixedEpsilon >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        float frameDelta = time_.deltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPass(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
        physics_->Step(time_.fixedDeltaTime);
        physics_->DispatchEvents();
        scheduler_->ResumeAfterFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // A frame too long for the step cap drops the rest rather than spiralling.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

}  // namespace engine
