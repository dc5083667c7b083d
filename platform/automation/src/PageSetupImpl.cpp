#include "automation/PageSetupImpl.h"

#include "print/PrintParameters.h"

VQT_DEFINE_PLATFORM_CLASS(OVRINPageSetupImpl, VQTBaseObject);

namespace {

using enum VqtPaperSize;
using MapToPaper = VQTPrintParameters::MapToPaper;
using Margins = VQTPrintParameters::Margins;

constexpr vqt::PaperFormat kPaperFormats[] = {
    {A0, "A0 ISO", 841, 1189},      {A1, "A1 ISO", 594, 841},    {A2, "A2 ISO", 420, 594},
    {A3, "A3 ISO", 297, 420},       {A4, "A4 ISO", 210, 297},    {A, "A ANSI", 215.9, 279.4},
    {B, "B ANSI", 279.4, 431.8},    {C, "C ANSI", 431.8, 558.8}, {D, "D ANSI", 558.8, 863.6},
    {E, "E ANSI", 863.6, 1117.6},   {F, "F ANSI", 711.2, 1016},  {Letter, "Letter", 215.9, 279.4},
    {Legal, "Legal", 215.9, 355.6},
};

constexpr double kPaperTolerance = 0.5;
constexpr float kPercent = 100;

bool IsPositive(float number)
{
    return std::isfinite(number) && number > 0;
}

HRESULT SetForm(VQTPrintParameters& parameters, VQTPrintForm form)
{
    if (!IsPositive(form.width) || !IsPositive(form.height)) return E_INVALIDARG;
    parameters.SetCurrentForm(form);
    return S_OK;
}

VQTPrintForm Oriented(VQTPrintForm form, bool landscape)
{
    const auto [shorter, longer] = std::minmax(form.width, form.height);
    return landscape ? VQTPrintForm{longer, shorter} : VQTPrintForm{shorter, longer};
}

HRESULT SetMargin(VQTPrintParameters& parameters, float Margins::*side, float width)
{
    if (width != 0 && !IsPositive(width)) return E_INVALIDARG;
    Margins margins = parameters.GetMargins();
    margins.*side = width;
    parameters.SetMargins(margins);
    return S_OK;
}

HRESULT SetPosition(VQTPrintParameters& parameters, VQTMathPoint2D position)
{
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return E_INVALIDARG;
    parameters.SetPosition(position);
    return S_OK;
}

/// Switching off the mode that is in force goes back to the zoom; any other stays.
HRESULT SwitchMode(VQTPrintParameters& parameters, MapToPaper mode, bool on)
{
    if (on || parameters.GetMapToPaper() == mode) parameters.SetMapToPaper(on ? mode : MapToPaper::ByScale);
    return S_OK;
}

} // namespace

const vqt::PaperFormat* vqt::FindPaperFormat(VqtPaperSize size)
{
    const PaperFormat* const found = std::ranges::find(kPaperFormats, size, &PaperFormat::size);
    return found == std::end(kPaperFormats) ? nullptr : found;
}

const vqt::PaperFormat* vqt::FindPaperFormat(std::string_view name)
{
    const PaperFormat* const found = std::ranges::find(kPaperFormats, name, &PaperFormat::name);
    return found == std::end(kPaperFormats) ? nullptr : found;
}

VqtPaperSize vqt::PaperSizeOf(double width, double height)
{
    const auto [shorter, longer] = std::minmax(width, height);
    for (const PaperFormat& format : kPaperFormats) {
        if (std::hypot(format.width - shorter, format.height - longer) < kPaperTolerance) return format.size;
    }
    return User;
}

VQTPrintParameters& OVRINPageSetupImpl::Parameters() const
{
    return *vqt::As<VQTPrintParameters>(GetImpl());
}

HRESULT OVRINPageSetupImpl::get_PaperSize(VqtPaperSize& value)
{
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    return Answer(value, vqt::PaperSizeOf(form.width, form.height));
}

HRESULT OVRINPageSetupImpl::put_PaperSize(VqtPaperSize value)
{
    const vqt::PaperFormat* const format = vqt::FindPaperFormat(value);
    if (!format) return E_INVALIDARG;
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    const VQTPrintForm upright{static_cast<float>(format->width), static_cast<float>(format->height)};
    return SetForm(Parameters(), Oriented(upright, form.width > form.height));
}

HRESULT OVRINPageSetupImpl::get_PaperWidth(float& value)
{
    return Answer(value, Parameters().GetCurrentForm().width);
}

HRESULT OVRINPageSetupImpl::put_PaperWidth(float value)
{
    return SetForm(Parameters(), {value, Parameters().GetCurrentForm().height});
}

HRESULT OVRINPageSetupImpl::get_PaperHeight(float& value)
{
    return Answer(value, Parameters().GetCurrentForm().height);
}

HRESULT OVRINPageSetupImpl::put_PaperHeight(float value)
{
    return SetForm(Parameters(), {Parameters().GetCurrentForm().width, value});
}

HRESULT OVRINPageSetupImpl::get_Orientation(VqtPaperOrientation& value)
{
    if (keptChooseBestOrientation_) return Answer(value, VqtPaperOrientation::BestFit);
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    return Answer(value, form.width > form.height ? VqtPaperOrientation::Landscape : VqtPaperOrientation::Portrait);
}

HRESULT OVRINPageSetupImpl::put_Orientation(VqtPaperOrientation value)
{
    if (value < VqtPaperOrientation::Portrait || value > VqtPaperOrientation::BestFit) return E_INVALIDARG;
    keptChooseBestOrientation_ = value == VqtPaperOrientation::BestFit;
    if (keptChooseBestOrientation_) return S_OK;
    return SetForm(Parameters(), Oriented(Parameters().GetCurrentForm(), value == VqtPaperOrientation::Landscape));
}

HRESULT OVRINPageSetupImpl::get_BottomMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().bottom);
}

HRESULT OVRINPageSetupImpl::put_BottomMargin(float value)
{
    return SetMargin(Parameters(), &Margins::bottom, value);
}

HRESULT OVRINPageSetupImpl::get_TopMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().top);
}

HRESULT OVRINPageSetupImpl::put_TopMargin(float value)
{
    return SetMargin(Parameters(), &Margins::top, value);
}

HRESULT OVRINPageSetupImpl::get_LeftMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().left);
}

HRESULT OVRINPageSetupImpl::put_LeftMargin(float value)
{
    return SetMargin(Parameters(), &Margins::left, value);
}

HRESULT OVRINPageSetupImpl::get_RightMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().right);
}

HRESULT OVRINPageSetupImpl::put_RightMargin(float value)
{
    return SetMargin(Parameters(), &Margins::right, value);
}

HRESULT OVRINPageSetupImpl::get_Left(float& value)
{
    return Answer(value, static_cast<float>(Parameters().GetPosition().x));
}

HRESULT OVRINPageSetupImpl::put_Left(float value)
{
    return SetPosition(Parameters(), {value, Parameters().GetPosition().y});
}

HRESULT OVRINPageSetupImpl::get_Bottom(float& value)
{
    return Answer(value, static_cast<float>(Parameters().GetPosition().y));
}

HRESULT OVRINPageSetupImpl::put_Bottom(float value)
{
    return SetPosition(Parameters(), {Parameters().GetPosition().x, value});
}

HRESULT OVRINPageSetupImpl::get_Zoom(float& value)
{
    return Answer(value, Parameters().GetScale() * kPercent);
}

HRESULT OVRINPageSetupImpl::put_Zoom(float value)
{
    if (!IsPositive(value)) return E_INVALIDARG;
    Parameters().SetScale(value / kPercent);
    return S_OK;
}

HRESULT OVRINPageSetupImpl::get_Rotation(VqtImageRotation& value)
{
    return Answer(value, static_cast<VqtImageRotation>(Parameters().GetRotation()));
}

HRESULT OVRINPageSetupImpl::put_Rotation(VqtImageRotation value)
{
    if (value < VqtImageRotation::None || value > VqtImageRotation::ThreeQuarters) return E_INVALIDARG;
    Parameters().SetRotation(static_cast<VQTPrintParameters::Rotation>(value));
    return S_OK;
}

HRESULT OVRINPageSetupImpl::get_MaximumSize(bool& value)
{
    return Answer(value, Parameters().GetMapToPaper() == MapToPaper::FitToPage);
}

HRESULT OVRINPageSetupImpl::put_MaximumSize(bool value)
{
    return SwitchMode(Parameters(), MapToPaper::FitToPage, value);
}

HRESULT OVRINPageSetupImpl::get_Scaling1To1(bool& value)
{
    return Answer(value, Parameters().GetMapToPaper() == MapToPaper::TrueSize);
}

HRESULT OVRINPageSetupImpl::put_Scaling1To1(bool value)
{
    return SwitchMode(Parameters(), MapToPaper::TrueSize, value);
}

HRESULT OVRINPageSetupImpl::get_UseImageSize(bool& value)
{
    return Answer(value, Parameters().GetUseImageFormat());
}

HRESULT OVRINPageSetupImpl::put_UseImageSize(bool value)
{
    Parameters().SetUseImageFormat(value);
    return S_OK;
}

HRESULT OVRINPageSetupImpl::get_TextBlanking(bool& value)
{
    return Answer(value, Parameters().GetTextBlanking());
}

HRESULT OVRINPageSetupImpl::put_TextBlanking(bool value)
{
    Parameters().SetTextBlanking(value);
    return S_OK;
}

HRESULT OVRINPageSetupImpl::get_WhiteVectorsInBlack(bool& value)
{
    return Answer(value, Parameters().GetWhitePixel());
}

HRESULT OVRINPageSetupImpl::put_WhiteVectorsInBlack(bool value)
{
    Parameters().SetWhitePixel(value);
    return S_OK;
}

HRESULT OVRINPageSetupImpl::get_FitToPrinterFormat(bool& value)
{
    return get_MaximumSize(value);
}

HRESULT OVRINPageSetupImpl::put_FitToPrinterFormat(bool value)
{
    return put_MaximumSize(value);
}

HRESULT OVRINPageSetupImpl::get_FitToSheetFormat(bool& value)
{
    return get_UseImageSize(value);
}

HRESULT OVRINPageSetupImpl::put_FitToSheetFormat(bool value)
{
    return put_UseImageSize(value);
}
