/*
 * Lets scripts read and change the print parameters of a feature, or a free-standing set that has
 * no feature. A tie links the parameters to the feature that keeps them. Reads go through
 * Parameters(), which first reloads from that feature; changes are made on the parameters and then
 * written back by Commit. A change that is not committed is lost at the next Parameters() call.
 */
#include "automation/PageSetupImpl.h"

#include "model/Feature.h"
#include "print/PrintDevice.h"

VQT_DEFINE_PLATFORM_CLASS(OVRINPageSetupImpl, VQTBaseObject);

namespace {

using MapToPaper = VQTPrintParameters::MapToPaper;
using Margins = VQTPrintParameters::Margins;

constexpr float kPercent = 100;

// get_Color and put_Color cast between the two enums by number, so their values have to agree.
static_assert(static_cast<int>(VqtPrintColor::GreyScale) ==
              static_cast<int>(VQTPrintParameters::ColourMode::GreyScale));
static_assert(static_cast<int>(VqtPrintColor::Monochrome) ==
              static_cast<int>(VQTPrintParameters::ColourMode::Monochrome));
/// The size last set by its code, which the sides alone may not tell.
constexpr vqt::AttributeKey kPaperSizeKey{"PagePaperSize"};

bool IsPositive(float number)
{
    // Zero, negative numbers, NaN and infinity all fail here.
    return std::isfinite(number) && number > 0;
}

HRESULT SetForm(VQTPrintParameters& parameters, VQTPrintForm form)
{
    // Both sides are checked before anything is set, so a refused form leaves the old one whole.
    if (!IsPositive(form.width) || !IsPositive(form.height)) return E_INVALIDARG;
    parameters.SetCurrentForm(form);
    return S_OK;
}

VQTPrintForm Oriented(VQTPrintForm form, bool landscape)
{
    // For 297 by 210 this gives 210 by 297 upright and 297 by 210 as landscape, whichever way the
    // form came in. std::minmax returns references to its arguments, so it must be given lasting
    // values, not temporaries.
    const auto [shorter, longer] = std::minmax(form.width, form.height);
    return landscape ? VQTPrintForm{longer, shorter} : VQTPrintForm{shorter, longer};
}

HRESULT SetMargin(VQTPrintParameters& parameters, float Margins::*side, float width)
{
    // Zero is allowed and means no margin. NaN differs from 0 and is not positive, so it is
    // refused as well.
    if (width != 0 && !IsPositive(width)) return E_INVALIDARG;
    Margins margins = parameters.GetMargins();
    // The member pointer picks the one side to change; the other three keep the values just read.
    margins.*side = width;
    parameters.SetMargins(margins);
    return S_OK;
}

HRESULT SetPosition(VQTPrintParameters& parameters, VQTMathPoint2D position)
{
    // Negative positions are accepted; only NaN and infinity are refused.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return E_INVALIDARG;
    parameters.SetPosition(position);
    return S_OK;
}

/// Switching off the mode that is in force goes back to the zoom; any other stays.
HRESULT SwitchMode(VQTPrintParameters& parameters, MapToPaper mode, bool on)
{
    // With TrueSize in force, switching FitToPage off changes nothing, while switching TrueSize
    // off gives ByScale.
    if (on || parameters.GetMapToPaper() == mode) parameters.SetMapToPaper(on ? mode : MapToPaper::ByScale);
    return S_OK;
}

/// Ties print parameters to the feature that keeps them.
class PageSetupTie : public virtual VQTBaseUnknown {
    VQT_INTERFACE(PageSetupTie);

    // The link is weak, so a script that holds a page setup does not keep the feature alive.
    vqt::Weak<vqt::Feature> keeper;
    /// Stays true once the keeper is freed, so that the parameters do not pass for the session's defaults then.
    bool kept = false;
};

class Tie final : public vqt::Implements<PageSetupTie> {};

// Makes each VQTPrintParameters answer to PageSetupTie; KeeperOf depends on it, as it dereferences
// the tie unchecked.
const vqt::ExtensionOf<Tie> kTie{VQTPrintParameters::ClassName()};

vqt::Feature* KeeperOf(const IUnknown* parameters)
{
    // A freed feature and a removed one both come out as null, so callers treat them like
    // parameters that never had a feature.
    vqt::Feature* const keeper = vqt::Ref<PageSetupTie>(parameters)->keeper.Get();
    return keeper && !keeper->IsNull() ? keeper : nullptr;
}

/// Gives `to` each value of `from` that a script can change, as `pass(key, value)` returns it.
template <class Pass>
void Transfer(const VQTPrintParameters& from, VQTPrintParameters& to, Pass pass)
{
    // Load and Store both go through this list, so a value added here is read and written under
    // the same key. The key names are what the feature stores under: renaming one would leave the
    // values stored so far unread. `from` and `to` may be the same object, as in Store.
    const auto [width, height] = from.GetCurrentForm();
    const auto [left, right, top, bottom] = from.GetMargins();
    to.SetCurrentForm({pass("PageWidth", width), pass("PageHeight", height)});
    to.SetMargins({pass("PageLeftMargin", left), pass("PageRightMargin", right), pass("PageTopMargin", top),
                   pass("PageBottomMargin", bottom)});
    to.SetPosition(pass("PagePosition", from.GetPosition()));
    to.SetScale(pass("PageScale", from.GetScale()));
    to.SetRotation(pass("PageRotation", from.GetRotation()));
    to.SetMapToPaper(pass("PageMapToPaper", from.GetMapToPaper()));
    to.SetUseImageFormat(pass("PageUseImageFormat", from.GetUseImageFormat()));
    to.SetTextBlanking(pass("PageTextBlanking", from.GetTextBlanking()));
    to.SetWhitePixel(pass("PageWhiteInBlack", from.GetWhitePixel()));
    to.SetColourMode(pass("PageColor", from.GetColourMode()));
}

void Load(VQTPrintParameters& parameters)
{
    const vqt::Feature* const keeper = KeeperOf(&parameters);
    if (!keeper) return;
    // The session's defaults serve as initial values, so an attribute that the feature has never
    // stored follows the defaults.
    Transfer(VQTPrinterManager::GetDefaultParameters(), parameters, [&]<class T>(vqt::AttributeKey key, T initial) {
        return static_cast<T>(keeper->Get(vqt::Attribute<vqt::Stored<T>>{key, initial}));
    });
}

void Store(VQTPrintParameters& parameters)
{
    vqt::Feature* const keeper = KeeperOf(&parameters);
    if (!keeper) return;
    // All the values are written, not just the changed one. After the first committed change the
    // feature therefore no longer follows later changes of the defaults. Returning the value as it
    // came leaves the parameters themselves unchanged.
    Transfer(parameters, parameters, [&]<class T>(vqt::AttributeKey key, T value) {
        keeper->Set(vqt::Attribute<vqt::Stored<T>>{key}, value);
        return value;
    });
}

} // namespace

VQTPrintParameters_var vqt::PageSetupOf(const IUnknown* feature)
{
    const auto parameters = Make<VQTPrintParameters>(VQTPrinterManager::GetDefaultParameters());
    const Ref<PageSetupTie> tie = parameters;
    // The tie has to be filled before Load, which finds the feature through it. If the argument is
    // no feature, the keeper stays null and the parameters remain a copy of the defaults.
    tie->keeper = As<Feature>(feature);
    tie->kept = tie->keeper.Get() != nullptr;
    Load(*parameters);
    return parameters;
}

bool vqt::IsPageSetupOfRemoved(const IUnknown* object)
{
    const Ref<PageSetupTie> tie = object;
    // Parameters that never had a keeper cannot have lost one, so they do not count as removed.
    if (!tie || !tie->kept) return false;
    const Feature* const keeper = tie->keeper.Get();
    return !keeper || keeper->IsNull();
}

VQTPrintParameters& OVRINPageSetupImpl::Parameters() const
{
    VQTPrintParameters& parameters = *vqt::As<VQTPrintParameters>(GetImpl());
    // Reloading on each access shows changes made to the same feature through another page setup
    // object.
    Load(parameters);
    return parameters;
}

HRESULT OVRINPageSetupImpl::Commit(HRESULT change)
{
    // The parameters are taken directly and not through Parameters(), whose reload would overwrite
    // the new value with the stored one before it could be saved. A failed change stores nothing
    // and its code is passed on.
    if (SUCCEEDED(change)) Store(*vqt::As<VQTPrintParameters>(GetImpl()));
    return change;
}

vqt::AttributeValue OVRINPageSetupImpl::ReadValue(vqt::AttributeKey key) const
{
    // Values beyond the print parameters go to the feature if there is one, otherwise into kept_,
    // which lives only as long as this object. WriteValue makes the same choice, so both look in
    // the same place.
    if (const vqt::Feature* const keeper = KeeperOf(this)) return keeper->GetValue(key);
    const auto found = kept_.find(key.GetName());
    return found == kept_.end() ? vqt::AttributeValue() : found->second;
}

void OVRINPageSetupImpl::WriteValue(vqt::AttributeKey key, vqt::AttributeValue value)
{
    if (vqt::Feature* const keeper = KeeperOf(this)) return keeper->SetValue(key, std::move(value));
    kept_[key.GetName()] = std::move(value);
}

HRESULT OVRINPageSetupImpl::get_PaperSize(VqtPaperSize& value)
{
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    // Letter and A ANSI have the same sides, so the remembered code tells them apart. It counts
    // only while the sides still fit: after Letter, a width of 300 gives User.
    return Answer(value, vqt::PaperSizeOf(form.width, form.height, Recall(kPaperSizeKey, VqtPaperSize::User)));
}

HRESULT OVRINPageSetupImpl::put_PaperSize(VqtPaperSize value)
{
    const vqt::PaperFormat* const format = vqt::FindPaperFormat(value);
    // User has no entry in the format table, so it can be read but not set.
    if (!format) return E_INVALIDARG;
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    const VQTPrintForm upright{static_cast<float>(format->width), static_cast<float>(format->height)};
    // The sheet keeps its present orientation: choosing A3 on a form of 297 by 210 gives 420 by
    // 297.
    const HRESULT result = Commit(SetForm(Parameters(), Oriented(upright, form.width > form.height)));
    // The code is remembered only once the form has been accepted.
    return SUCCEEDED(result) ? Keep(kPaperSizeKey, value) : result;
}

HRESULT OVRINPageSetupImpl::get_PaperWidth(float& value)
{
    return Answer(value, Parameters().GetCurrentForm().width);
}

HRESULT OVRINPageSetupImpl::put_PaperWidth(float value)
{
    // Both Parameters() calls are done before SetForm makes its change, so their reloads discard
    // nothing.
    return Commit(SetForm(Parameters(), {value, Parameters().GetCurrentForm().height}));
}

HRESULT OVRINPageSetupImpl::get_PaperHeight(float& value)
{
    return Answer(value, Parameters().GetCurrentForm().height);
}

HRESULT OVRINPageSetupImpl::put_PaperHeight(float value)
{
    return Commit(SetForm(Parameters(), {Parameters().GetCurrentForm().width, value}));
}

HRESULT OVRINPageSetupImpl::get_Orientation(VqtPaperOrientation& value)
{
    bool best = false;
    get_ChooseBestOrientation(best);
    // Best fit is a flag of its own and takes precedence over the sides. Without it, a square form
    // counts as portrait.
    if (best) return Answer(value, VqtPaperOrientation::BestFit);
    const VQTPrintForm& form = Parameters().GetCurrentForm();
    return Answer(value, form.width > form.height ? VqtPaperOrientation::Landscape : VqtPaperOrientation::Portrait);
}

HRESULT OVRINPageSetupImpl::put_Orientation(VqtPaperOrientation value)
{
    if (value < VqtPaperOrientation::Portrait || value > VqtPaperOrientation::BestFit) return E_INVALIDARG;
    // Portrait and landscape clear the flag, or get_Orientation would go on answering BestFit.
    // Choosing BestFit leaves the sides as they are.
    put_ChooseBestOrientation(value == VqtPaperOrientation::BestFit);
    if (value == VqtPaperOrientation::BestFit) return S_OK;
    return Commit(
        SetForm(Parameters(), Oriented(Parameters().GetCurrentForm(), value == VqtPaperOrientation::Landscape)));
}

HRESULT OVRINPageSetupImpl::get_BottomMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().bottom);
}

HRESULT OVRINPageSetupImpl::put_BottomMargin(float value)
{
    return Commit(SetMargin(Parameters(), &Margins::bottom, value));
}

HRESULT OVRINPageSetupImpl::get_TopMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().top);
}

HRESULT OVRINPageSetupImpl::put_TopMargin(float value)
{
    return Commit(SetMargin(Parameters(), &Margins::top, value));
}

HRESULT OVRINPageSetupImpl::get_LeftMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().left);
}

HRESULT OVRINPageSetupImpl::put_LeftMargin(float value)
{
    return Commit(SetMargin(Parameters(), &Margins::left, value));
}

HRESULT OVRINPageSetupImpl::get_RightMargin(float& value)
{
    return Answer(value, Parameters().GetMargins().right);
}

HRESULT OVRINPageSetupImpl::put_RightMargin(float value)
{
    return Commit(SetMargin(Parameters(), &Margins::right, value));
}

HRESULT OVRINPageSetupImpl::get_Left(float& value)
{
    return Answer(value, static_cast<float>(Parameters().GetPosition().x));
}

HRESULT OVRINPageSetupImpl::put_Left(float value)
{
    return Commit(SetPosition(Parameters(), {value, Parameters().GetPosition().y}));
}

HRESULT OVRINPageSetupImpl::get_Bottom(float& value)
{
    return Answer(value, static_cast<float>(Parameters().GetPosition().y));
}

HRESULT OVRINPageSetupImpl::put_Bottom(float value)
{
    return Commit(SetPosition(Parameters(), {Parameters().GetPosition().x, value}));
}

HRESULT OVRINPageSetupImpl::get_Zoom(float& value)
{
    return Answer(value, Parameters().GetScale() * kPercent);
}

HRESULT OVRINPageSetupImpl::put_Zoom(float value)
{
    if (!IsPositive(value)) return E_INVALIDARG;
    // Scripts use percent and the parameters a factor: 150 is stored as 1.5 and read back as 150.
    // The paper mode is not touched.
    Parameters().SetScale(value / kPercent);
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_Rotation(VqtImageRotation& value)
{
    return Answer(value, static_cast<VqtImageRotation>(Parameters().GetRotation()));
}

HRESULT OVRINPageSetupImpl::put_Rotation(VqtImageRotation value)
{
    if (value < VqtImageRotation::None || value > VqtImageRotation::ThreeQuarters) return E_INVALIDARG;
    // The rotation is carried over by number here and in get_Rotation, so both enums have to
    // number the rotations alike.
    Parameters().SetRotation(static_cast<VQTPrintParameters::Rotation>(value));
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_MaximumSize(bool& value)
{
    return Answer(value, Parameters().GetMapToPaper() == MapToPaper::FitToPage);
}

HRESULT OVRINPageSetupImpl::put_MaximumSize(bool value)
{
    // This and Scaling1To1 are two views of one mode, so switching either on makes the other read
    // false.
    return Commit(SwitchMode(Parameters(), MapToPaper::FitToPage, value));
}

HRESULT OVRINPageSetupImpl::get_Scaling1To1(bool& value)
{
    return Answer(value, Parameters().GetMapToPaper() == MapToPaper::TrueSize);
}

HRESULT OVRINPageSetupImpl::put_Scaling1To1(bool value)
{
    return Commit(SwitchMode(Parameters(), MapToPaper::TrueSize, value));
}

HRESULT OVRINPageSetupImpl::get_UseImageSize(bool& value)
{
    return Answer(value, Parameters().GetUseImageFormat());
}

HRESULT OVRINPageSetupImpl::put_UseImageSize(bool value)
{
    Parameters().SetUseImageFormat(value);
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_TextBlanking(bool& value)
{
    return Answer(value, Parameters().GetTextBlanking());
}

HRESULT OVRINPageSetupImpl::put_TextBlanking(bool value)
{
    Parameters().SetTextBlanking(value);
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_WhiteVectorsInBlack(bool& value)
{
    return Answer(value, Parameters().GetWhitePixel());
}

HRESULT OVRINPageSetupImpl::put_WhiteVectorsInBlack(bool value)
{
    Parameters().SetWhitePixel(value);
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_Color(VqtPrintColor& value)
{
    return Answer(value, static_cast<VqtPrintColor>(Parameters().GetColourMode()));
}

HRESULT OVRINPageSetupImpl::put_Color(VqtPrintColor value)
{
    if (value < VqtPrintColor::Color || value > VqtPrintColor::Monochrome) return E_INVALIDARG;
    Parameters().SetColourMode(static_cast<VQTPrintParameters::ColourMode>(value));
    return Commit();
}

HRESULT OVRINPageSetupImpl::get_FitToPrinterFormat(bool& value)
{
    // This property is another name for MaximumSize, so setting one changes both.
    return get_MaximumSize(value);
}

HRESULT OVRINPageSetupImpl::put_FitToPrinterFormat(bool value)
{
    return put_MaximumSize(value);
}

HRESULT OVRINPageSetupImpl::get_FitToSheetFormat(bool& value)
{
    // Likewise this one shares its value with UseImageSize.
    return get_UseImageSize(value);
}

HRESULT OVRINPageSetupImpl::put_FitToSheetFormat(bool value)
{
    return put_UseImageSize(value);
}
