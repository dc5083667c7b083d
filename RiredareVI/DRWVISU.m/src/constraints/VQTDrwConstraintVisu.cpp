/*
 * Builds the rep of a constraint's symbol and replaces it when it is invalidated. BuildRep takes
 * the scale from the view and passes it as a matrix to BuildConstraintRep, which turns it into a
 * symbol size and chooses between the fix symbol, the fix-together symbol and a row of the symbol
 * table. A ditto enters at BuildDittoRep with its own matrix and has its graphic attributes
 * applied there. The display settings are one record for the session, read when the first object
 * is constructed. ModifyRep either drops an invalidated rep at once or sets a flag that GiveRep
 * and GetRep act on.
 */
#include "VQTDrwConstraintVisu.h"

#include "ConstraintLetterReps.h"
#include "ConstraintSymbolReps.h"
#include "Registration.h"
#include "drafting/Connector.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ViewVisu.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "runtime/Settings.h"
#include "sketcher/Constraint.h"
#include "sketcher/SketcherSettings.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisManager.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_CLASS(VQTDrwConstraintVisu, DataExtension, VQTBaseUnknown, "ConstraintDYS", "ConstraintHYB",
                 "2DFixTogether");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrwConstraintVisu);
VQT_REGISTER_TIE(VQTIDftDittoVisu, VQTDrwConstraintVisu);

namespace {

/// What the system log says of a constraint that has no type, and so no symbol. Readers of the log look for this
/// very word; it marks no unfinished work.
constexpr const char* kUntypedConstraintMessage = "TODO";

// Gives the rep constructors one common signature, so that they fit in the table as plain function
// pointers. `further` holds constants bound at compile time, such as the mode of VQTDrwCstOnRep.
template <class Rep, auto... further>
VQTRep_var Build(const VQTBaseUnknown_var& constraint, double size)
{
    return vqt::Make<Rep>(constraint, size, further...);
}

struct Symbol {
    VQT2DCstType type;
    /// The setting that shows or hides it.
    const char* key;
    VQTRep_var (*build)(const VQTBaseUnknown_var& constraint, double size);
};

// `SymbolSettings::hidden` runs parallel to this table and is addressed by row number. On and
// Coincidence share a key, so one setting hides both; they differ in the mode bound to the
// constructor.
constexpr Symbol kSymbols[] = {
    {VQT2DCstType::Horizontality, "CstVisuHori", Build<VQTDrwCstHorizontalRep>},
    {VQT2DCstType::Verticality, "CstVisuVerti", Build<VQTDrwCstVerticalRep>},
    {VQT2DCstType::Parallelism, "CstVisuPara", Build<VQTDrwCstParallelRep>},
    {VQT2DCstType::Perpendicularity, "CstVisuPerpen", Build<VQTDrwCstPerpendicularRep>},
    {VQT2DCstType::Concentricity, "CstVisuConcen", Build<VQTDrwCstConcentricRep>},
    {VQT2DCstType::On, "CstVisuCoinci", Build<VQTDrwCstOnRep, VQTDrwCstOnRep::Mode::WithExtensions>},
    {VQT2DCstType::Coincidence, "CstVisuCoinci", Build<VQTDrwCstOnRep, VQTDrwCstOnRep::Mode::SymbolOnly>},
    {VQT2DCstType::Tangency, "CstVisuTangen", Build<VQTDrwCstTangentRep>},
    {VQT2DCstType::Symmetry, "CstVisuSym", Build<VQTDrwCstSymRep>},
};

struct SymbolSettings {
    bool read = false;
    // The initial values here stay in force for settings that the repository does not give.
    bool shown = true;
    /// On paper, in millimetres.
    double referenceSize = 2.0;
    /// For each of `kSymbols`.
    std::array<bool, std::size(kSymbols)> hidden{};
};

SymbolSettings& Settings()
{
    return vqt::SessionLocal<SymbolSettings>();
}

/// Records that were captured before the symbols became smaller are replayed with the size that they had then.
bool UseOldCstRefSize()
{
    // A capture stamps level 1 into the record, and a replay that reads 1 or more uses the present
    // size. With no main record the answer is false.
    constexpr std::string_view kLevel = "newCstRefSize";
    VQTRecord* const record = VQTRecord::GetMain();
    if (record && record->IsCapture()) record->SetSoftwareRecordLevel(kLevel, 1);
    return record && record->IsReplay() && record->GetSoftwareRecordLevel(kLevel) < 1;
}

VQTRep_var WithPriority(const VQTRep_var& rep)
{
    VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::Constraint, *rep);
    return rep;
}

/// The symbol stands on the curves and points that the constraint ties, itself or through connectors, which are drawn
/// on their own.
void FollowWhatItTies(const VQTI2DGeoVisu& visu)
{
    VQTVisManager& manager = *VQTVisManager::GetVisManager();
    const auto follow = [&](const VQTBaseUnknown_var& element) {
        if (vqt::Answers<IDMCurve2D>(element) || vqt::Answers<IDMPoint2D>(element) ||
            vqt::Answers<VQTIDrwConnector>(element))
            manager.DrawsFrom(visu, element);
    };
    // The elements are followed twice, as the constraint names them and as GetConstrainedGeometry
    // returns them. For a hybrid constraint the second pass gives the geometry behind a connector,
    // while the connector itself is seen in the first pass alone.
    if (const VQTICst_var constraint = visu.GetImpl()) {
        for (const int number : {1, 2, 3}) follow(constraint->GetElement(number));
        const ConstrainedGeometry tied = GetConstrainedGeometry(visu.GetImpl());
        for (const VQTBaseUnknown_var& element : {tied.first, tied.second, tied.third}) follow(element);
    }
    if (const VQTI2DFixTogether_var group = visu.GetImpl()) std::ranges::for_each(group->GetElements(), follow);
}

} // namespace

VQTDrwConstraintVisu::VQTDrwConstraintVisu()
{
    constexpr double kOldReferenceSize = 5.0;
    // The flag is raised before the reading starts, and later constructions in the session leave
    // here.
    if (std::exchange(Settings().read, true)) return;
    // This must come before the settings are read: a stored CstRefSize then replaces the old size,
    // not the reverse.
    if (UseOldCstRefSize()) Settings().referenceSize = kOldReferenceSize;
    ReadConstraintVisuSettings();
}

void VQTDrwConstraintVisu::ReadConstraintVisuSettings()
{
    const VQTSettingRepository& options = *VQTSettingRepository::GetRepository("DraftingOptions");
    SymbolSettings& settings = Settings();
    // A setting that cannot be read leaves the present value alone, so a second reading keeps what
    // the first one found instead of going back to the default.
    if (const auto shown = options.ReadSetting<int>("CstVisu")) settings.shown = *shown != 0;
    if (const auto size = options.ReadSetting<double>("CstRefSize")) settings.referenceSize = *size;
    for (std::size_t index = 0; index < std::size(kSymbols); ++index) {
        // The repository says whether a symbol is shown and the array whether it is hidden, hence
        // the comparison with zero.
        if (const auto shown = options.ReadSetting<int>(kSymbols[index].key)) settings.hidden[index] = *shown == 0;
    }
}

VQTRep_var VQTDrwConstraintVisu::BuildRep()
{
    FollowWhatItTies(*this);
    VQT3x3Matrix matrix;
    // Left empty when symbols are switched off, which spares the search for the view's make-up.
    // BuildConstraintRep tests the same setting and then returns an empty bag.
    const VQTIDrwEltInView_var element = Settings().shown ? this : nullptr;
    if (const auto makeUp = element ? VQTDftModelToolbox::FindMakeup(element->GetView()) : nullptr) {
        if (makeUp->GetScale() > GetDrwTolerance(DrwTolerance::Scale)) {
            matrix = VQT3x3Matrix::Placement({}, 0, makeUp->GetScale());
        } else {
            vqt::AssertionFailed("scale too small");
        }
    }
    return BuildConstraintRep(&matrix);
}

VQTRep_var VQTDrwConstraintVisu::BuildConstraintRep(const VQT3x3Matrix* matrix)
{
    // The length of a column is the scale of a rotated instance too.
    const double scale = matrix ? matrix->first.Norm() : 0.0;
    // A null matrix counts as scale 0 and ends in the empty bag. The test also protects the
    // division below.
    if (Settings().shown && scale > GetDrwTolerance(DrwTolerance::Scale)) {
        // Sizes are in view units: 2.0 mm on paper at scale 0.5 gives 2.0 / 0.5 = 4, which the
        // view draws at 2.0 again.
        const double size = Settings().referenceSize / scale;
        // A fix returns from here, so neither the table nor its settings for single types apply to
        // it.
        if (IsFixHybConstraint()) return BuildFixSymbol(size);
        if (const VQTRep_var symbol = BuildSymbol(size)) return WithPriority(symbol);
    }
    return WithPriority(vqt::Make<VQT2DBagRep>());
}

VQTRep_var VQTDrwConstraintVisu::BuildFixSymbol(double size)
{
    const auto bag = vqt::Make<VQT2DBagRep>();
    VQTBaseUnknown_var geometry;
    // DrawFixSymbol adds to the bag as its last step, so the bag is still empty if either call
    // fails.
    if (SUCCEEDED(GetFirstConstrainedGeometry(GetImpl(), geometry)) && SUCCEEDED(DrawFixSymbol(size, geometry, *bag)))
        return WithPriority(bag);
    vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
    return bag;
}

VQTRep_var VQTDrwConstraintVisu::BuildSymbol(double size)
{
    // What is not a VQTIDimCst can still be a fix-together group. Null tells the caller that there
    // is nothing to show, and it puts an empty bag in its place.
    if (!vqt::Answers<VQTIDimCst>(this)) {
        const VQTI2DFixTogether_var group = this;
        return group ? vqt::Make<VQTDrwCstFixTogetherRep>(group, size) : nullptr;
    }
    const VQT2DCstType type = GetConstraintType(this);
    // Logged without leaving: no row of the table has this type, so the search below finds nothing
    // and null is returned.
    if (type == VQT2DCstType::None) vqt::AssertionFailed(kUntypedConstraintMessage);
    const Symbol* const symbol = std::ranges::find(kSymbols, type, &Symbol::type);
    if (symbol == std::end(kSymbols) || Settings().hidden[symbol - kSymbols]) return nullptr;
    return symbol->build(GetImpl(), size);
}

bool VQTDrwConstraintVisu::IsFixHybConstraint() const
{
    const VQTI2DHybConstraint_var hybrid = this;
    VQTRawCollint movable;
    // A hybrid constraint counts as a fix when it fails to give its movable elements. The list
    // itself is not used.
    return hybrid && FAILED(hybrid->GetMovableElements(movable));
}

vqt::RepState VQTDrwConstraintVisu::ModifyRep(const VQTNotification& notification)
{
    if (!CurrentRep()) return vqt::RepState::UpToDate;
    if (!vqt::IsAnyOf<VQTModifyInvalidate>(notification)) return VQTExtIVisu::ModifyRep(notification);

    // With fewer than two parents the rep is destroyed at once. A shared one stays until GetRep
    // can exchange it in its parents.
    if (CurrentRep()->GetNbParents() >= 2) {
        rebuildPending_ = true;
    } else {
        const auto transaction = VQTDftVisuToolbox::BeginTransaction();
        CurrentRep()->Destroy();
        UnreferenceRep();
    }
    return vqt::RepState::UpToDate;
}

VQTRep* VQTDrwConstraintVisu::GiveRep()
{
    // While a rebuild is pending the stale rep is withheld from callers that do not ask for a new
    // one.
    return rebuildPending_ ? nullptr : VQTExtIVisu::GiveRep();
}

VQTRep* VQTDrwConstraintVisu::GetRep()
{
    // The flag is cleared even if the rep has gone in the meantime; the inherited GetRep then does
    // the work.
    if (!std::exchange(rebuildPending_, false) || !CurrentRep()) return VQTExtIVisu::GetRep();

    const auto transaction = VQTDftVisuToolbox::BeginTransaction();
    // A copy is needed because the loop below takes the rep out of the very parents listed, and
    // they must still be known when the new rep is added.
    const auto parents = vqt::Select<VQT2DBagRep>(CurrentRep()->GetParentListCopy());
    for (const VQT2DBagRep_var& parent : parents) parent->RemoveChild(CurrentRep());
    CurrentRep()->Destroy();
    UnreferenceRep();
    // The old reference has to be dropped first, or the inherited method would still find the
    // destroyed rep as the current one.
    VQTRep* const rebuilt = VQTExtIVisu::GetRep();
    for (const VQT2DBagRep_var& parent : parents) parent->AddChild(rebuilt);
    return rebuilt;
}

VQTRep_var VQTDrwConstraintVisu::BuildDittoRep(const VQT3x3Matrix* matrix)
{
    const VQTRep_var rep = BuildConstraintRep(matrix);
    const VQTIVisProperties_var properties = this;
    if (!properties) {
        vqt::AssertionFailed("no Vis Prop");
        return rep;
    }

    VQTVisPropertiesValues values = GetGlobalGraphicAttribute();
    SetGlobalGraphicAttribute(rep, VQTVisPropertyType::All, values);
    // Point is asked first, so a constraint that defines both types gets the point attributes. The
    // line branch goes through SetLineGraphicAttribute below, which gives a fix its colour.
    if (SUCCEEDED(properties->IsGeomTypeDefined(VQTVisGeomType::Point))) {
        values = GetPointGraphicAttribute();
        SetPointGraphicAttribute(rep, VQTVisPropertyType::All, values);
    } else if (SUCCEEDED(properties->IsGeomTypeDefined(VQTVisGeomType::Line))) {
        values = GetLineGraphicAttribute();
        SetLineGraphicAttribute(rep, VQTVisPropertyType::All, values);
    } else {
        vqt::AssertionFailed("case not valid");
    }
    return rep;
}

void VQTDrwConstraintVisu::SetLineGraphicAttribute(VQTRep* rep, VQTVisPropertyType type, VQTVisPropertiesValues& values)
{
    constexpr vqt::Rgb kDefaultFixColour{0, 0, 255};
    const bool isBag = vqt::Answers<VQT2DBagRep>(rep);
    const bool isFix = isBag && IsFixHybConstraint();
    if (isBag) rep->SetInheritanceMode(vqt::Inheritance::Colour);

    // Looked up for a fix alone; for other reps a null here is normal and is not treated as an
    // error below.
    const VQTSketcherSettings* const settings = isFix ? GetSketcherSettings(GetImpl()) : nullptr;
    if (!rep || (isFix && !settings)) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
        return;
    }
    // `values` belongs to the caller, who sees the replaced colour after the call. Blue is used if
    // the sketcher settings hold no colour.
    if (isFix) values.SetColor(settings->GetFixedColour().value_or(kDefaultFixColour));
    VQTExtIVisu::SetLineGraphicAttribute(rep, type, values);
}
