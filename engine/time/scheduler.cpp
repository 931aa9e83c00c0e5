/*
 * Resumes suspended coroutines once what they wait for has come, and runs plain functions after a
 * delay, both on behalf of components. Start and nested waits pass a frame to Adopt, which gives
 * it an id; Step resumes it, and AfterStep reads the wait request that the coroutine left in its
 * promise. ResumeDue and ResumeAfterFixedStep test those requests and call Step again. Ended
 * routines and cancelled calls stay listed as marked entries until the end of ResumeDue or
 * RunDueInvokes, so pointers collected during a pass stay valid.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/diagnostics/log.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Rethrowing is the way to read what an exception_ptr holds. The pointer must not be null, which
// AfterStep checks before it calls this.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Scheduler::~Scheduler() {
    // End nulls the handle of each frame it destroys, so this frees just the frames that are still
    // suspended.
    for (auto& state : routines_)
        if (state->frame) state->frame.destroy();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        log_.Warning("Coroutine couldn't be started because the the game object '" +
                     owner.gameObject().name() + "' is inactive!");
        return {};
    }
    // From here on the scheduler owns the frame and must destroy it itself.
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    RoutineHandle handle = Adopt(owner, frame, &frame.promise().wait, &frame.promise().exception);
    Step(*byId_.at(handle.id));
    return handle;
}

RoutineHandle Scheduler::Adopt(Component& owner, std::coroutine_handle<> frame, RoutineWait* wait,
                               std::exception_ptr* exception) {
    auto state = std::make_unique<RoutineState>();
    // Ids count up and are not reused, so an old handle cannot match a later routine.
    state->id = nextId_++;
    state->owner = Ref<Component>(owner);
    state->ownerKey = &owner;
    state->frame = frame;
    state->wait = wait;
    state->exception = exception;
    byId_[state->id] = state.get();
    routines_.push_back(std::move(state));
    return {routines_.back()->id};
}

// While running is set, End only marks the state, because a frame must not be destroyed while it
// is executing. AfterStep does the postponed freeing.
void Scheduler::Step(RoutineState& state) {
    state.running = true;
    state.frame.resume();
    state.running = false;
    AfterStep(state);
}

void Scheduler::AfterStep(RoutineState& state) {
    if (state.frame.done()) {
        // The promise that holds the exception lives in the frame, so it has to be read before End
        // destroys the frame.
        if (*state.exception) {
            const Component* owner = state.owner.Get();
            log_.Error("Routine on " + (owner ? owner->TypeName() : std::string("?")) +
                       " failed: " + Describe(*state.exception));
        }
        End(state);
        return;
    }
    RoutineWait& wait = *state.wait;
    if (state.ended) {  // stopped from inside its own call chain
        // A nested coroutine that was requested but not yet adopted has no entry of its own, so it
        // is destroyed here along with its parent.
        if (wait.kind == RoutineWait::Kind::StartNested && wait.nested) wait.nested.destroy();
        wait.nested = {};
        state.frame.destroy();
        state.frame = {};
        return;
    }
    // Noted for every kind of wait, so that IsDue can demand a later frame and a routine does not
    // resume twice in one frame on a timed wait.
    state.waitFrame = time_.frameCount;
    state.waitFixedStep = time_.fixedStepCount;
    switch (wait.kind) {
        // With time at 2.0 and a wait of 0.5 seconds the deadline is 2.5.
        case RoutineWait::Kind::GameSeconds: state.deadline = time_.time + wait.seconds; break;
        case RoutineWait::Kind::RealSeconds: state.deadline = time_.unscaledTime + wait.seconds; break;
        case RoutineWait::Kind::StartNested: {
            auto nested = Routine::Handle::from_address(wait.nested.address());
            // Cleared so that End cannot destroy the child through the parent's wait once Adopt
            // has taken it over.
            wait.nested = {};
            Component* owner = state.owner.Get();
            if (owner == nullptr) {
                nested.destroy();
                End(state);
                return;
            }
            RoutineHandle child =
                Adopt(*owner, nested, &nested.promise().wait, &nested.promise().exception);
            // The parent's wait is rewritten before the child runs. The parent is suspended and no
            // longer marked running, so a child that stops it frees the parent's frame at once;
            // wait must not be touched after the Step below.
            wait.kind = RoutineWait::Kind::Routine;
            wait.awaited = child;
            Step(*byId_.at(child.id));
            break;
        }
        default: break;
    }
}

void Scheduler::End(RoutineState& state) {
    state.ended = true;
    if (state.running) return;  // freed once it suspends
    if (state.frame) {
        RoutineWait& wait = *state.wait;
        if (wait.kind == RoutineWait::Kind::StartNested && wait.nested) wait.nested.destroy();
        state.frame.destroy();
        state.frame = {};
    }
}

// Unknown and already ended handles are ignored. Just this routine ends: a child it awaits has its
// own id and entry.
void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end() || it->second->ended) return;
    End(*it->second);
}

// Matches by address, so it does not depend on the owner reference still resolving.
void Scheduler::StopAll(const Component& owner) {
    for (auto& state : routines_)
        if (state->ownerKey == &owner && !state->ended) End(*state);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->ended;
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& s) { return !s->ended; }));
}

bool Scheduler::IsDue(const RoutineState& state) const {
    const RoutineWait& wait = *state.wait;
    bool laterFrame = time_.frameCount > state.waitFrame;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return laterFrame;
        case RoutineWait::Kind::GameSeconds:
            // The slack absorbs rounding: a clock at 2.4999995 already meets a deadline of 2.5.
            return laterFrame && time_.time + kTimeEpsilon >= state.deadline;
        case RoutineWait::Kind::RealSeconds:
            return laterFrame && time_.unscaledTime + kTimeEpsilon >= state.deadline;
        // Left to ResumeAfterFixedStep, which does its own test.
        case RoutineWait::Kind::FixedStep: return false;
        // The condition is not called in the frame the wait began, and an empty one counts as met.
        case RoutineWait::Kind::Until: return laterFrame && (!wait.condition || wait.condition());
        // No later frame is demanded here. A nested child is listed after its parent, though, so a
        // child that ends during ResumeDue lets the parent go on in the next pass.
        case RoutineWait::Kind::Routine: return !IsRunning(wait.awaited);
        case RoutineWait::Kind::StartNested: return false;
    }
    return false;
}

void Scheduler::ResumeDue() {
    // Routines started during the pass are added to routines_ but not to this copy, so they wait
    // for the next pass.
    std::vector<RoutineState*> snapshot;
    snapshot.reserve(routines_.size());
    for (auto& state : routines_) snapshot.push_back(state.get());
    for (RoutineState* state : snapshot) {
        if (state->ended || state->running) continue;
        if (!state->owner) {
            End(*state);
            continue;
        }
        // Neither resumed nor ended here; the entry is left as it is.
        if (state->owner->IsDestroying()) continue;
        bool due = false;
        try {
            due = IsDue(*state);
        } catch (const std::exception& e) {
            // A condition that throws a standard exception ends its own routine, and the pass goes
            // on with the rest.
            log_.Error(std::string("Routine wait condition failed: ") + e.what());
            End(*state);
            continue;
        }
        if (due) Step(*state);
    }
    Compact();
}

void Scheduler::ResumeAfterFixedStep() {
    std::vector<RoutineState*> snapshot;
    // The ended test must come first, since wait points into a frame that End has destroyed. A
    // wait begun at fixed step 7 is taken once the count reaches 8.
    for (auto& state : routines_)
        if (!state->ended && !state->running && state->wait->kind == RoutineWait::Kind::FixedStep &&
            state->waitFixedStep < time_.fixedStepCount)
            snapshot.push_back(state.get());
    for (RoutineState* state : snapshot) {
        // Checked again because a routine resumed earlier in this loop may have stopped this one.
        if (state->ended) continue;
        if (!state->owner) {
            End(*state);
            continue;
        }
        if (state->owner->IsDestroying()) continue;
        Step(*state);
    }
}

void Scheduler::Compact() {
    auto dead = [](const std::unique_ptr<RoutineState>& s) { return s->ended && !s->running; };
    bool any = false;
    for (auto& state : routines_)
        if (dead(state)) {
            // The map holds raw pointers into routines_, so its entry goes before the state is
            // freed.
            byId_.erase(state->id);
            any = true;
        }
    if (any) routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

void Scheduler::Invoke(Component& owner, std::string_view name, std::function<void()> call,
                       double delay, double repeat) {
    auto state = std::make_unique<InvokeState>();
    state->owner = Ref<Component>(owner);
    state->ownerKey = &owner;
    state->name = std::string(name);
    state->call = std::move(call);
    // A negative delay counts as 0, which makes the call due at the next RunDueInvokes.
    state->due = time_.time + std::max(0.0, delay);
    state->repeat = repeat;
    state->order = nextInvokeOrder_++;
    invokes_.push_back(std::move(state));
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    // Marking instead of erasing lets a delayed call cancel itself or others while RunDueInvokes
    // is going through them.
    for (auto& s : invokes_)
        if (s->ownerKey == &owner && s->name == name) s->cancelled = true;
}

void Scheduler::CancelAllInvokes(const Component& owner) {
    for (auto& s : invokes_)
        if (s->ownerKey == &owner) s->cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& s) {
        return !s->cancelled && s->ownerKey == &owner && s->name == name;
    });
}

bool Scheduler::IsInvoking(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& s) { return !s->cancelled && s->ownerKey == &owner; });
}

void Scheduler::RunDueInvokes() {
    std::vector<InvokeState*> due;
    for (auto& s : invokes_)
        if (!s->cancelled && time_.time + kTimeEpsilon >= s->due) due.push_back(s.get());
    // Calls run by due time, and those due at the same moment run in the order they were
    // scheduled.
    std::stable_sort(due.begin(), due.end(), [](const InvokeState* a, const InvokeState* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (InvokeState* s : due) {
        if (s->cancelled) continue;
        if (!s->owner) {
            s->cancelled = true;
            continue;
        }
        if (s->owner->IsDestroying()) continue;
        // Settled before the call, so that a cancel made inside it is not overwritten. The next
        // time counts from the planned one: due at 2.0 with a repeat of 0.5 gives 2.5 even if the
        // clock already reads 2.03. An entry runs at most once per pass.
        if (s->repeat > 0.0)
            s->due += s->repeat;
        else
            s->cancelled = true;
        try {
            s->call();
        } catch (const std::exception& e) {
            log_.Error("Delayed call " + s->name + " failed: " + e.what());
        } catch (...) {
            log_.Error("Delayed call " + s->name + " failed");
        }
    }
    // Safe for the pointers in due only because the loop over them is finished.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const auto& s) { return s->cancelled; }),
                   invokes_.end());
}

void Scheduler::ForgetOwner(const Component& owner) {
    StopAll(owner);
    CancelAllInvokes(owner);
}

}  // namespace engine
