/*
 * Stores what a view shows as generated items under a result feature, and lets an item be traced
 * back to the edge it came from. `StoreProjection` matches new edges to earlier items by their
 * `EdgeSource`, so that items survive an update. `HlrView` hands out the items and measures them,
 * and `DrawItem` reads one item's geometry, kind, look and source. Both keep their state in
 * feature attributes. A source is stored as numbers, which are resolved through the view's links
 * only when asked for.
 */
#include "ViewResult.h"

#include "Structure.h"
#include "mechanical/Part.h"
#include "mechanical/Product.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/ModelEvents.h"
#include "sketcher/Sketch.h"
#include "visualisation/GraphicAttributes.h"
#include "visualisation/Paint.h"
#include "visualisation/Reps2D.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

#include <map>

namespace vqt {
namespace {

using namespace structure;

// The late type for each kind of geometry. `StoreProjection` compares it with an item's present
// type, so this table also decides when an item can be kept.
constexpr GeometryTypes kGenerated{
    .point = "VQTEarlyGenPoint", .curve = "VQTEarlyGenItem", .line = "GenLine", .circle = "GenCircle"};

constexpr ChildAttribute kDrawItems{"DrawItems"};
// Kept apart from the items, so that a result computed without a single edge still counts as
// computed.
constexpr Attribute<bool> kComputed{"Computed"};
// Written as two strings, the key and then the catalog; `GetError` relies on that order.
constexpr Attribute<std::vector<std::string>> kError{"Error"};

constexpr Attribute<DrawItemKind> kKind{"Kind", DrawItemKind::Edge};
constexpr Attribute<bool> kAlongGeometry{"AlongGeometry", true};
// Numbers, not links: a link into another document would cost each of very many items that document's address.
constexpr Attribute<int> kSourceLink{"SourceLink", 1};
constexpr Attribute<int> kSourceOccurrence{"SourceOccurrence"};
constexpr Attribute<int> kSourceEdge{"SourceEdge"};
// Without a fallback here, `Find` can tell a source that gave no colour from one that did.
constexpr Attribute<ColourWord> kSourceColour{"SourceColour"};
constexpr Attribute<PointSymbol> kSourceSymbol{"SourceSymbol"};

// The item has its late type and geometry before it joins the result, so it can be read as soon as
// it is found there. Its source is left to the caller.
Feature& AddItem(Feature& result, const Curve2D& geometry)
{
    Feature& item = result.GetContainer()->CreateFeature(kGenerated.For(geometry));
    item.Set(kGeometry, ToReals(geometry));
    result.AppendChild(kDrawItems, item);
    return item;
}

EdgeSource SourceOf(const Feature& item)
{
    // Unset numbers read as their fallbacks, which makes up for what `SetSource` leaves out: an
    // item that stores only edge 42 gives {1, 0, 42}.
    return {item.Get(kSourceLink), item.Get(kSourceOccurrence), item.Get(kSourceEdge)};
}

/// What nearly all items have in common is left unset.
void SetSource(Feature& item, const EdgeSource& source)
{
    item.Set(kSourceEdge, source.edge);
    // A default is skipped, not cleared, so this suits an item that has no source yet.
    if (source.link != kSourceLink.fallback) item.Set(kSourceLink, source.link);
    if (source.occurrence != kSourceOccurrence.fallback) item.Set(kSourceOccurrence, source.occurrence);
}

/// The feature of that number in the document of `neighbour`, unless it has been removed.
Feature* FindBeside(const IUnknown* neighbour, int id)
{
    const VQTDocument* const document = DocumentOf(neighbour);
    Feature* const feature = document ? document->FindFeature(id) : nullptr;
    return feature && !feature->IsNull() ? feature : nullptr;
}

/// Whether a draw item paints something of a size on paper: the marker of a point, or the teeth of a break line.
/// An edge's standard line is solid, so only a line type that it stores can make it a break line.
bool KeepsSizeOnPaper(const Feature& item, DrawItemKind kind, const Curve2D& geometry)
{
    return std::holds_alternative<VQTMathPoint2D>(geometry) || kind == DrawItemKind::Zigzag ||
           StoredVisProperties(&item, VQTVisGeomType::Line).GetLineType() == kZigzagLine;
}

/// The symbol that a generated point shows: that of what it comes from, until it has point properties of its own.
PointSymbol SymbolOf(const Feature& item)
{
    const VQTVisPropertiesValues own = StoredVisProperties(&item, VQTVisGeomType::Point);
    // Own properties win as a whole: once the item has them, the source's symbol is not looked at,
    // and if they hold no symbol the point shows a cross.
    const std::optional<PointSymbol> symbol =
        own.Has(VQTVisPropertyType::All) ? own.GetSymbolType() : item.Find(kSourceSymbol);
    return symbol.value_or(PointSymbol::Cross);
}

/// What a draw item paints, from a rep that is built for it alone and let go.
VQTMathBox2D PaintedBoxAside(const Feature& item, const Curve2D& geometry, const VQTMathTransformation2D& toSheet)
{
    if (const auto* point = std::get_if<VQTMathPoint2D>(&geometry))
        return PaintedBox(*Make<VQT2DPointRep>(*point, SymbolOf(item)), toSheet);
    // An item without a visu, or whose visu builds no rep, adds nothing: the box stays empty.
    const VQTI2DGeoVisu_var visu = &item;
    const VQTRep_var rep = visu ? visu->BuildRep() : nullptr;
    return rep ? PaintedBox(*rep, toSheet) : VQTMathBox2D{};
}

class HlrView final : public FeatureExtension<VQTIHlrView> {
public:
    bool HasNoResult() const override { return !Self().Get(kComputed); }

    VQTListValVQTIDrawItem_var GetDrawItems() const override
    {
        return Select<VQTIDrawItem>(Self().GetChildren(kDrawItems));
    }

    VQTIDrawItem_var AddDrawItem(const Curve2D& geometry) override
    {
        if (Self().IsNull()) return nullptr;
        // One added item is enough for `HasNoResult` to turn false.
        Self().Set(kComputed, true);
        return &AddItem(Self(), geometry);
    }

    VQTMathBox2D GetBox() const override
    {
        // Covers the geometry of hidden and support items too, in the view's own coordinates;
        // `GetPaintedBox` is the one that leaves them out.
        VQTMathBox2D box;
        for (const Feature* item : Self().GetChildren(kDrawItems)) {
            if (const std::optional<Curve2D> geometry = GeometryOf(*item)) box.Add(BoxOf(*geometry));
        }
        return box;
    }

    VQTMathBox2D GetPaintedBox(const VQTMathTransformation2D& toSheet) const override
    {
        VQTMathBox2D box;
        for (const Feature* item : Self().GetChildren(kDrawItems)) {
            const DrawItemKind kind = item->Get(kKind);
            // Support and hidden items drop out before their geometry is read, which saves the
            // reading.
            const bool shown = kind != DrawItemKind::Support && IsShownByItsProperties(item);
            const std::optional<Curve2D> geometry = shown ? GeometryOf(*item) : std::nullopt;
            if (!geometry) continue;
            // A marker's extent in the view depends on the scale in `toSheet`: 4 mm on paper cover
            // 40 mm of a view at 1:10. A plain curve scales with the view, so its geometry is
            // enough.
            if (KeepsSizeOnPaper(*item, kind, *geometry)) {
                box.Add(PaintedBoxAside(*item, *geometry, toSheet));
            } else {
                box.Add(BoxOf(*geometry));
            }
        }
        return box;
    }

    std::optional<GenerationError> GetError() const override
    {
        const std::vector<std::string> names = Self().Get(kError);
        // The count is checked before either name is read; an unset attribute gives no names and
        // so no error.
        return names.size() == 2 ? std::optional(GenerationError{names[0], names[1]}) : std::nullopt;
    }

    void SetError(const std::optional<GenerationError>& error) override
    {
        error ? Self().Set(kError, {error->key, error->catalog}) : Self().Unset(kError.key);
    }

    void Refresh() override { AnnounceModified(this); }
};

/// It is its own visu: one is made for every edge that is displayed, and an extension would cost more than the rep.
class PlaneCurve final : public Implements<VQTPCurve, VQTPLine, VQTPCircle>, public VQTExtIVisu {
public:
    explicit PlaneCurve(Curve2D curve) : curve_(std::move(curve)) {}

    const VQTMetaClass* GetMetaObject() const override { return VQTPCurve::MetaObject(); }
    const Curve2D& GetCurve() const override { return curve_; }
    // `std::get` throws for another kind of curve. `FindOwnInterface` gives the line interface to
    // segments only, so a caller who asked for it holds the right kind; the same goes for arcs.
    Segment2D GetSegment() const override { return std::get<Segment2D>(curve_); }
    Arc2D GetArc() const override { return std::get<Arc2D>(curve_); }

    VQTRep_var BuildRep() override { return MakeCurveRep(curve_); }

    /// Bare geometry has neither identity nor properties to give its rep.
    VQTRep* GetRep() override
    {
        // The rep is built on the first request and again only when it is out of date.
        if (!IsRepUpToDate()) SetVisuRep(BuildRep());
        return GiveRep();
    }

private:
    void* FindOwnInterface(const IID& iid) override
    {
        // The class implements all three geometry interfaces, yet an arc must not pass for a line:
        // asked for `VQTPLine` it gives null, asked for `VQTPCircle` it answers. The visu's
        // interfaces are tried before those of the geometry.
        constexpr IID line = VQTPLine::ClassId();
        constexpr IID circle = VQTPCircle::ClassId();
        if (iid == line && !std::holds_alternative<Segment2D>(curve_)) return nullptr;
        if (iid == circle && !std::holds_alternative<Arc2D>(curve_)) return nullptr;
        void* const visu = VQTExtIVisu::FindOwnInterface(iid);
        return visu ? visu : Implements<VQTPCurve, VQTPLine, VQTPCircle>::FindOwnInterface(iid);
    }

    Curve2D curve_;
};

class DrawItem final : public FeatureExtension<VQTIDrawItem> {
public:
    DrawItemKind GetKind() const override { return Self().Get(kKind); }
    void SetKind(DrawItemKind kind) override { Self().Set(kKind, kind); }
    bool GetOrientation() const override { return Self().Get(kAlongGeometry); }
    void SetOrientation(bool alongGeometry) override { Self().Set(kAlongGeometry, alongGeometry); }

    void Restore() override
    {
        // Support and zigzag items stay what they are; another kind is unset and so reads as
        // `Edge` again.
        if (GetKind() != DrawItemKind::Support && GetKind() != DrawItemKind::Zigzag) Self().Unset(kKind.key);
    }

    VQTPCurve_var GetGeometry() const override
    {
        std::optional<Curve2D> geometry = GeometryOf(Self());
        // Each call makes a new object with its own copy of the geometry, so two calls give two
        // identities, and a later change of the item does not reach them.
        return geometry ? VQTPCurve_var::Adopt(new PlaneCurve(*std::move(geometry))) : nullptr;
    }

    std::optional<VQTMathPoint2D> GetPoint() const override
    {
        const std::optional<Curve2D> geometry = GeometryOf(Self());
        const auto* const point = geometry ? std::get_if<VQTMathPoint2D>(&*geometry) : nullptr;
        // The pointer looks into the local `geometry`, so the point is copied out before that
        // ends.
        return point ? std::optional(*point) : std::nullopt;
    }

    DrawItemLook GetSourceLook() const override
    {
        const std::optional<ColourWord> colour = Self().Find(kSourceColour);
        return {colour ? std::optional(ToRgb(*colour)) : std::nullopt, Self().Find(kSourceSymbol)};
    }

    void SetSourceLook(const DrawItemLook& look) override
    {
        // A missing colour or symbol clears the stored one, so the look is replaced as a whole and
        // not merged.
        look.colour ? Self().Set(kSourceColour, ToColourWord(*look.colour)) : Self().Unset(kSourceColour.key);
        look.symbol ? Self().Set(kSourceSymbol, *look.symbol) : Self().Unset(kSourceSymbol.key);
    }

    VQTEdge_var GetSourceEdge() const override
    {
        const EdgeSource source = SourceOf(Self());
        // Without an occurrence, the edge is looked up in the linked shape's own document.
        // Otherwise the occurrence is found there first, and the edge in the document of the
        // occurrence's shape: {1, 7, 42} means edge 42 beside the shape of feature 7.
        if (source.occurrence == 0) return FindBeside(SourceShape(), source.edge);
        const VQTIProduct_var occurrence = FindBeside(SourceShape(), source.occurrence);
        return occurrence ? FindBeside(occurrence->GetShape(), source.edge) : nullptr;
    }

    bool IsGeneratedFrom(const VQTEdge* edge) const override
    {
        const Feature* const feature = As<Feature>(edge);
        // Numbers repeat from document to document, so equal ids are only a cheap first test; the
        // resolved edge decides.
        return feature && feature->GetId() == Self().Get(kSourceEdge) && GetSourceEdge() == edge;
    }

private:
    VQTIShape3D_var SourceShape() const
    {
        const VQTIDftGenView_var view = Self().FindUpwards<VQTIDftGenView>();
        const VQTIDftGenViewLinks_var links = view ? view->GetLinks() : nullptr;
        const auto shapes = links ? links->GetLinkedObjects() : VQTListValVQTBaseUnknown_var();
        const int link = Self().Get(kSourceLink);
        // A position outside the list gives null, as it does for an isolated view, where the list
        // is empty.
        return shapes.HasPosition(link) ? shapes[link] : nullptr;
    }
};

const LateTypes kTypes{kFeatureType, {kHlrViewType, kGenerated.point, kGenerated.curve}};
// Line and circle build on the curve type, which the line above has to declare first. `kDrawItem`
// names only point and curve and reaches these two through the latter.
const LateTypes kCurveKinds{kGenerated.curve, {kGenerated.line, kGenerated.circle}};
const GeometryExtensions kReaders{kGenerated};
const ExtensionOf<HlrView> kHlrView{kHlrViewType};
const ExtensionOf<DrawItem> kDrawItem{kGenerated.point, kGenerated.curve};

} // namespace

void structure::StoreProjection(Feature& result, const std::vector<ProjectedEdge>& edges)
{
    const VisuTransaction transaction;
    // Several items can share one source, as when an edge is seen as more than one curve; a plain
    // map would keep one of them and lose track of the rest.
    std::multimap<EdgeSource, Ref<Feature>> earlier;
    for (const Ref<Feature>& item : result.GetChildren(kDrawItems)) earlier.insert({SourceOf(*item), item});

    for (const auto& [source, geometry] : edges) {
        const auto found = earlier.find(source);
        // An edge that was seen as a line and is now an arc needs an item of another type. The old
        // item stays in `earlier` and is removed below.
        if (found == earlier.end() || found->second->IsA() != kGenerated.For(geometry)) {
            SetSource(AddItem(result, geometry), source);
            continue;
        }
        // Unchanged geometry is neither written nor announced, so an item that stayed the same
        // causes no update.
        if (GeometryOf(*found->second) != geometry) {
            found->second->Set(kGeometry, ToReals(geometry));
            AnnounceModified(found->second);
        }
        // Taken out so that an earlier item serves one edge at most. If two items came from {1, 0,
        // 42} and that source is now given once, one is kept and the other removed.
        earlier.erase(found);
    }
    // The map holds its own references, so taking items out of the result does not disturb this
    // loop.
    for (const auto& [source, item] : earlier) item->Remove();
    result.Set(kComputed, true);
}

} // namespace vqt
