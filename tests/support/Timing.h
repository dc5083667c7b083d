#pragma once

#include <functional>

/// The processor time that the calling thread has used, in seconds. Unlike the time on the wall, it stands still
/// while the machine gives the processor to other work, however busy the machine is.
double ThreadSeconds();

/// The best of a few timings of a few calls of `work`, in seconds of `ThreadSeconds`, which keeps a busy spell of the
/// machine out of the figure. Compared between two sizes of the same work, it shows how the work grows.
double BestTime(const std::function<void()>& work);
