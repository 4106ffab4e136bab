// engine::SetBackgroundPriority: lets the calling thread's work wait while the main thread's frame
// runs.
//
// The save's writer and the web worker each spend a millisecond or so of processor time (most of
// it the kernel's, syncing files and opening connections) right after a frame hands them work. On
// a device whose cores are all busy, the scheduler would otherwise give that time to the woken
// thread at once, inside the next frame, and the frame misses its time. At the lowest priority
// the thread still runs on a core that has nothing else to do, and when it shares one it gets a
// small steady share between the frames' slices, so its work still finishes while frames run back
// to back; a thread that waits for it (the save's Wait) sleeps and leaves it the core.
//
// Example:
//   worker = std::thread([] { engine::SetBackgroundPriority(); Serve(); });
#pragma once

namespace engine {

// SetBackgroundPriority: the calling thread (only it) takes the lowest scheduling priority a
// process may give itself. A refusal is logged once and changes nothing else.
void SetBackgroundPriority();

}  // namespace engine
