#pragma once

#include <functional>

/// The best of a few timings of a few calls of `work`, in seconds, which keeps a busy spell of the machine out of the
/// figure. Compared between two sizes of the same work, it shows how the work grows.
double BestTime(const std::function<void()>& work);
