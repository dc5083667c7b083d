#pragma once

struct VQTDftGenEScaleServices {
    enum class Tolerance {
        Offset = 3, ///< The least distance that tells two sides apart.
        Extent = 6, ///< The least size of a box that is not flat.
        Length = 9, ///< Any other length, such as the range or the step of a control.
    };

    /// `base`, which is meant for parts of ordinary size, at the scale of the session. The two thresholds only shrink.
    static double GetDftGenTolerance(Tolerance kind, double base);
};
