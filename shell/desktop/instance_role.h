// The first thing a start without arguments decides: run, or hand over to the running
// instance and end. The same on every platform; only SingleInstance's channel differs.
#pragma once

namespace norva::app {
class AppState;
}

namespace norva::desktop {

class SingleInstance;

// Acquires the role. False when another instance was asked to come forward and this start
// should end (a failed hand-over is reported on standard error). True for the first
// instance, and when no check could be made, which is logged and run without one.
bool go_on_as_first_instance(SingleInstance& single_instance, app::AppState& state);

}  // namespace norva::desktop
