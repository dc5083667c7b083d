#pragma once

#include "print/PrintDevice.h"
#include "support/SessionTest.h"
#include "visualisation/Painter.h"

#include <functional>

inline constexpr vqt::Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{}, kWhite{255, 255, 255};

/// An image that a function draws.
class DrawnImage final : public VQTPrintImage {
public:
    DrawnImage(double width, double height, std::function<void(vqt::Painter&)> draw) : draw_(std::move(draw))
    {
        SetFrame({{0, 0}, {width, height}});
    }

    void Paint(vqt::Painter& painter) const override { draw_(painter); }

private:
    std::function<void(vqt::Painter&)> draw_;
};

inline void DrawLine(vqt::Painter& painter, VQTMathPoint2D from, VQTMathPoint2D to, const vqt::Pen& pen)
{
    painter.Stroke(std::array{from, to}, pen);
}

/// On 200 by 150 mm: a red line of 100 mm, a green frame, a dashed blue line, a blue arc and a black text.
inline VQTPrintImage_var SamplePicture()
{
    return vqt::Make<DrawnImage>(200, 150, [](vqt::Painter& painter) {
        static constexpr double kDashes[] = {12, 8};
        DrawLine(painter, {50, 120}, {150, 120}, {kRed, 1});
        const std::vector<vqt::Contour> frame{{{20, 20}, {60, 20}, {60, 60}, {20, 60}},
                                              {{30, 30}, {50, 30}, {50, 50}, {30, 50}}};
        painter.Fill(frame, kGreen);
        DrawLine(painter, {50, 100}, {150, 100}, {kBlue, 2, kDashes});
        painter.StrokeArc({{150, 40}, 20, 0, VQTPI}, {kBlue, 2});
        painter.Write({"HØH", {80, 70}, 10, 0, kBlack});
    });
}

inline VQTPrintParameters AtImageSize()
{
    VQTPrintParameters parameters;
    parameters.SetUseImageFormat(true);
    parameters.SetUseImageTitle(true);
    return parameters;
}

/// The sample picture, then an empty page of 100 by 50 mm.
inline vqt::Ref<VQTPrintMultiPageImage> TwoPages()
{
    const VQTPrintImage_var second = vqt::Make<DrawnImage>(100, 50, [](vqt::Painter&) {});
    second->SetDescription("Second");
    const auto pages = vqt::Make<VQTPrintMultiPageImage>();
    pages->AddImage(SamplePicture(), AtImageSize());
    pages->AddImage(second, AtImageSize());
    return pages;
}
