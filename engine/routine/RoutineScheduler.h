// Engine-internal: the scheduler behind Behaviour::StartRoutine and the loop's resume points.
// Game code starts and stops routines through Behaviour; see Routine.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

enum class RoutineWake { FixedStep, AfterUpdate, EndOfFrame };

RoutineHandle StartRoutine(Behaviour* owner, Routine routine, RoutineOptions options);
// StopRoutine: only a routine of `owner` (a handle copied into a clone must not reach the original's).
void StopRoutine(const Behaviour* owner, RoutineHandle handle);
// StopRoutinesNamed: every routine of `owner` started under that name.
void StopRoutinesNamed(const Behaviour* owner, std::string_view name);
void ResumeRoutines(RoutineWake wake);

}  // namespace detail
}  // namespace engine
