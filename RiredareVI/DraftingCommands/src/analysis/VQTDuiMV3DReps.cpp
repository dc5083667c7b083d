/*
 * Builds a 3D viewer that holds the model and four bags of reps laid over it: a red and a thick
 * one for objects without a product, and the same pair for those of a product. ShowPath walks from
 * the picked element through what it is attached to, ShowObj decides by the kind of each object,
 * and ShowRed and ShowLarger put the 3D reps into the bags, where they stay until HideLastShow
 * empties them. The viewpoint overloads all end in the one that takes a viewer and a matrix.
 */
#include "VQTDuiMV3DReps.h"

#include "RelatedObjects.h"
#include "sketcher/Sketch.h"
#include "visualisation/PathElement.h"

/// Reps are not made by the name of their class.
template <>
VQTBaseUnknown* vqt::CreateIfConstructible<VQTDuiMVInfinite3DLineRep>()
{
    return nullptr;
}

VQT_DEFINE_CLASS(VQTDuiMV3DReps, Implementation, VQTDlgFrame);
VQT_DEFINE_CLASS(VQTDuiMVInfinite3DLineRep, Implementation, VQT3DLineRep);

namespace {

constexpr int kRedThickness = 2;
constexpr int kPartThickness = 3;
constexpr int kProductThickness = 5;
constexpr int kViewerWidth = 500;
constexpr int kViewerHeight = 300;

VQT3DBagRep_var MakeBag(int thickness, vqt::Inheritance inheritance)
{
    const auto bag = vqt::Make<VQT3DBagRep>();
    bag->SetThickness(thickness);
    bag->SetPickMode(vqt::PickMode::Pickable);
    bag->SetInheritanceMode(inheritance);
    return bag;
}

// The bag sets no colour of its own: the highlighting colours it, so only the thickness is passed
// on to its children.
VQT3DBagRep_var MakeRedBag()
{
    const VQT3DBagRep_var bag = MakeBag(kRedThickness, vqt::Inheritance::Thickness);
    bag->SetHighlightMode(true);
    return bag;
}

VQT3DBagRep_var MakeThickBag(int thickness)
{
    const VQT3DBagRep_var bag = MakeBag(thickness, vqt::Inheritance::ColourAndThickness);
    bag->SetColor(vqt::kAnalysisColour);
    return bag;
}

// Null for an object without a 3D visualisation, which ShowRed and ShowLarger then pass over.
VQT3DRep* RepIn3DOf(const IUnknown* object)
{
    const VQTI3DGeoVisu_var visu = object;
    return visu ? visu->GetRep() : nullptr;
}

} // namespace

VQTDuiMVInfinite3DLineRep::VQTDuiMVInfinite3DLineRep()
{
    SetBoundingElement({});
}

VQTDuiMVInfinite3DLineRep::VQTDuiMVInfinite3DLineRep(const VQTMathPoint& point, const VQTMathVector& direction)
    : VQTDuiMVInfinite3DLineRep()
{
    Modify(point, direction);
}

// The direction is normalised so that the ends lie 1e6 from the point whatever its length: through
// the origin along (0, 0, 5), the line runs from z = -1e6 to z = 1e6.
void VQTDuiMVInfinite3DLineRep::Modify(const VQTMathPoint& point, const VQTMathVector& direction)
{
    constexpr double kReach = 1e6;
    const VQTMathLine line{point, direction.Normalized()};
    VQT3DLineRep::Modify(line.EvalPoint(-kReach), line.EvalPoint(kReach));
}

VQTDuiMV3DReps::VQTDuiMV3DReps(VQTDialog* parent, const VQTString& name, VQTProjectionType projection)
    : VQTDlgFrame(parent, name, NoTitle | NoBorder | GridLayout),
      plainBags_{MakeRedBag(), MakeThickBag(kPartThickness)}, productBags_{MakeRedBag(),
                                                                           MakeThickBag(kProductThickness)}
{
    using Cell = vqt::GridCell;

    auto* const viewer = AddAt<VQTNavigation3DViewer>({.row = 0}, "MyViewer3D", NoTitle, kViewerWidth, kViewerHeight);
    viewer->GetMain3DViewpoint().SetProjectionType(projection);
    for (VQT3DBagRep* bag : {plainBags_.thick, plainBags_.red, productBags_.red, productBags_.thick})
        viewer->AddRep(bag);
    viewer_ = viewer;

    animateButton_ = AddAt<VQTDlgCheckButton>(
        {.row = 1, .justification = Cell::Left | Cell::Bottom | Cell::FixedWidth | Cell::FixedHeight}, "AnimateButton");
    // Named with its class, since an override in a derived class cannot be reached while this
    // constructor runs. It needs animateButton_, set just before.
    VQTDuiMV3DReps::SetAnimate(true);
    SetGridColumnResizable(0);
    SetGridRowResizable(0);
}

VQTDuiMV3DReps::~VQTDuiMV3DReps()
{
    for (VQT3DBagRep* bag : {plainBags_.thick, plainBags_.red, productBags_.red, productBags_.thick}) bag->Destroy();
    if (cursorLine_) cursorLine_->Destroy();
}

HRESULT VQTDuiMV3DReps::ShowRep(VQT3DRep* rep)
{
    if (!rep) return E_INVALIDARG;
    if (!viewer_) return E_UNEXPECTED;

    // Keeps the rep alive through the exchange: if it is the one already shown, taking it out of
    // the viewer could drop the last reference before it is added again.
    const VQT3DRep_var kept = rep;
    if (shown_) viewer_.Get()->RemoveRep(shown_.Get());
    viewer_.Get()->AddRep(rep);
    shown_ = rep;
    return S_OK;
}

auto VQTDuiMV3DReps::BagsFor(const VQTIProduct* product) -> Bags&
{
    if (!product) return plainBags_;
    // The matrix is set only on a change of product. product_ outlives HideLastShow, so the next
    // object of the same product finds the bags already in place.
    if (product_ != product) {
        product_ = product;
        for (VQT3DBagRep* bag : {productBags_.red, productBags_.thick})
            bag->SetMatrix(vqt::AbsolutePositionOf(product));
    }
    return productBags_;
}

void VQTDuiMV3DReps::ShowRed(const IUnknown* object, const VQTIProduct* product)
{
    if (VQT3DRep* const rep = RepIn3DOf(object)) BagsFor(product).red->AddChild(rep);
}

void VQTDuiMV3DReps::ShowLarger(const IUnknown* object, const VQTIProduct* product)
{
    VQT3DRep* const rep = RepIn3DOf(object);
    if (!rep) return;
    BagsFor(product).thick->AddChild(rep);
    BagsFor(product).red->RemoveChild(rep);
}

HRESULT VQTDuiMV3DReps::ShowFace(const VQTFace* face, const VQTIProduct* product)
{
    if (!face) return E_INVALIDARG;
    for (const VQTEdge* cell : face->GetCells()) ShowRed(cell, product);
    return S_OK;
}

void VQTDuiMV3DReps::ShowDrawItem(const VQTIDrawItem& item)
{
    const VQTIDrwEltInView_var element = &item;
    if (!element || !element->GetView()) return;

    const vqt::DrawItemSource source = vqt::SourceOf(item);
    // Without faces the item comes from an edge or a vertex, which is shown larger. Otherwise the
    // list counts from 1: for an item between faces A and B, the edges of both are shown in red
    // and their common edge is put in the thick bag.
    if (source.faces.IsEmpty()) return ShowLarger(source.EdgeOrVertex(), source.product);
    if (source.faces.Size() >= 2) {
        ShowFace(source.faces[2], source.product);
        ShowLarger(VQTMfTopoServices::GetCommonEdge(*source.faces[1], *source.faces[2]), source.product);
    }
    ShowFace(source.faces[1], source.product);
}

void VQTDuiMV3DReps::ShowObj(const IUnknown* object)
{
    if (const VQTIDrawItem_var item = object) return ShowDrawItem(*item);
    const VQTIDrwConnector_var connector = object;
    if (!connector) return ShowRed(object, nullptr);

    const VQTIProduct_var product = VQTCntrUtilities::GetProduct(*connector);
    // Without the product there is no position to move the bags to, so the connector shows
    // nothing.
    if (!product) return;
    if (const VQTFace_var face = connector->GetLinkedGeometry()) {
        ShowFace(face, product);
    } else {
        ShowRed(connector->GetLinkedGeometry(), product);
    }
}

HRESULT VQTDuiMV3DReps::ShowPath(const VQTPathElement* path)
{
    if (!path) return E_INVALIDARG;
    VisitWithRelated(path->GetLeaf(), [this](const IUnknown* object) { ShowObj(object); });
    return S_OK;
}

HRESULT VQTDuiMV3DReps::HideLastShow()
{
    for (VQT3DBagRep* bag : {plainBags_.thick, productBags_.red, productBags_.thick, plainBags_.red}) bag->Empty();
    return S_OK;
}

HRESULT VQTDuiMV3DReps::SetViewPoint(const VQT4x4Matrix* matrix)
{
    return SetViewPoint(viewer_.Get(), matrix, true);
}

HRESULT VQTDuiMV3DReps::SetViewPoint(const VQTIDftViewMakeUp* makeUp)
{
    if (!makeUp) return E_INVALIDARG;
    return animateButton_ && animateButton_.Get()->IsChecked() ? SetViewPoint(viewer_.Get(), makeUp, true) : S_OK;
}

HRESULT VQTDuiMV3DReps::SetViewPoint(VQT3DViewer* viewer, const VQT4x4Matrix* matrix, bool animate)
{
    if (!viewer || !matrix) return E_INVALIDARG;

    VQT3DViewpoint& viewpoint = viewer->GetMain3DViewpoint();
    // A copy, since viewpoint refers to the viewer's own and is about to change. The target is
    // copied only after Reframe, so that the animation ends at the reframed view rather than at
    // the bare matrix.
    const VQT3DViewpoint start = viewpoint;
    viewpoint.SetMatrix(*matrix);
    viewer->Reframe();
    if (animate) viewer->AnimateViewpoint(start, VQT3DViewpoint(viewpoint));
    return S_OK;
}

HRESULT VQTDuiMV3DReps::SetViewPoint(VQT3DViewer* viewer, const VQTIDftViewMakeUp* makeUp, bool animate)
{
    if (!viewer || !makeUp) return E_INVALIDARG;
    const VQTISketch_var view = makeUp->GetView();
    if (!view) return E_FAIL;

    // The eye turns against the view, so that the model lies as the view does on the sheet.
    const VQTMathPlane plane = view->GetPlane();
    // For a view turned by 90 degrees this gives cosine 0 and sine -1, so the second factor has
    // the axes (0, -1, 0) and (1, 0, 0): a quarter turn the other way within the view's plane.
    const auto [cosine, sine] = VQTMathVector2D::AtAngle(-makeUp->GetAngle());
    const VQT4x4Matrix matrix =
        VQT4x4Matrix::Axes(plane.first, plane.second) * VQT4x4Matrix::Axes({cosine, sine, 0}, {-sine, cosine, 0});
    return SetViewPoint(viewer, &matrix, animate);
}

HRESULT VQTDuiMV3DReps::SetCursorPosition(double x, double y, VQTIDftViewMakeUp* makeUp)
{
    if (!makeUp) return E_INVALIDARG;
    if (!cursorLine_) return E_UNEXPECTED;
    const VQTIView_var view = makeUp->GetView();
    if (!view) return E_FAIL;

    if (const VQTISketch_var sketch = view) {
        const VQTDrwCoordConverter converter(view);
        // The point goes from the sheet to the view and from there into space. The line follows
        // the plane's normal, so someone looking as the view does sees it as a point.
        cursorLine_->Modify(converter.ViewToSpace(converter.SheetToView({x, y})), sketch->GetPlane().GetNormal());
    }
    return S_OK;
}

HRESULT VQTDuiMV3DReps::ShowCursor()
{
    if (cursorLine_) cursorLine_->SetShowMode(vqt::ShowMode::Shown);
    return S_OK;
}

HRESULT VQTDuiMV3DReps::HideCursor()
{
    if (cursorLine_) cursorLine_->SetShowMode(vqt::ShowMode::Hidden);
    return S_OK;
}

void VQTDuiMV3DReps::Draw()
{
    if (viewer_) viewer_.Get()->Draw();
}

HRESULT VQTDuiMV3DReps::SetAnimate(bool on)
{
    if (!animateButton_) return E_UNEXPECTED;
    animateButton_.Get()->SetState(vqt::CheckedIf(on), vqt::Notify::Yes);
    return S_OK;
}
