#include "DrawingAccess.h"
#include "Registration.h"
#include "SubContainers.h"
#include "drafting/DocumentRoles.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/DocumentServices.h"
#include "runtime/Log.h"
#include "visualisation/Visu.h"

/// The root of a drawing document is its current sheet.
class VQTDrwDocRoots final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDocRoots);

    VQTListValVQTBaseUnknown_var GiveDocRoots()
    {
        VQTListValVQTBaseUnknown_var roots;
        if (const VQTISheet_var sheet = CurrentSheetOf(this)) roots.Append(sheet);
        return roots;
    }

    void SetDocRoot(const VQTBaseUnknown_var&) {}
};

VQT_DEFINE_CLASS(VQTDrwDocRoots, CodeExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIDocRoots, VQTDrwDocRoots);

class VQTDrwContainerOfDocument final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwContainerOfDocument);

    HRESULT GetProductContainer(VQTIContainer_var&) { return E_FAIL; }
    HRESULT GetSpecContainer(VQTIContainer_var& container) { return Give(drawing_, container); }
    HRESULT GetGeometryContainer(VQTIContainer_var& container) { return Give(geometry_, container); }
    HRESULT GetBRepContainer(VQTIContainer_var& container) { return Give(boundaries_, container); }

private:
    HRESULT Give(const VQTIContainer_var& known, VQTIContainer_var& container)
    {
        if (!known) Init();
        if (!known) return E_FAIL;
        container = known;
        return S_OK;
    }

    void Init()
    {
        const VQTDocument_var document = this;
        if (const VQTICompoundContainer_var compound = document->GetCompoundContainer()) {
            drawing_ = compound->GetContainer(vqt::kDrawingContainerType);
            if (!drawing_) drawing_ = document->GetRootContainer(VQTIContainer::ClassName());
        }
        if (!drawing_) {
            VQTSysLogAbend(">> FATAL ERROR in VQTDrwContainerOfDocument::Init, incomplete document structure.\n");
            return;
        }
        // Of several of one type, the last is taken.
        for (VQTIContainer* member : SubContainersOfKind(*drawing_, vqt::kGeometryContainerType)) geometry_ = member;
        for (VQTIContainer* member : SubContainersOfKind(*drawing_, vqt::kBRepContainerType)) boundaries_ = member;
    }

    VQTIContainer_var drawing_;
    VQTIContainer_var geometry_;
    VQTIContainer_var boundaries_;
};

VQT_DEFINE_CLASS(VQTDrwContainerOfDocument, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIContainerOfDocument, VQTDrwContainerOfDocument);

/// A drawing is compared sheet by sheet, never as one image.
class VQTDftDrawingComp final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDftDrawingComp);

    HRESULT GetImage(VQTPrintImage_var&) { return E_NOTIMPL; }
    HRESULT GetImageResolution(double&) { return E_NOTIMPL; }
    HRESULT SelectImagePage(const VQTUnicodeString&) { return E_NOTIMPL; }

    HRESULT GetDisplayedObjects(VQTListValVQTBaseUnknown_var& objects, VQTListValVQTUnicodeString& names,
                                vqt::List<IID>& visus)
    {
        objects.RemoveAll();
        names.RemoveAll();
        VQTIDrawing_var drawing;
        if (const HRESULT result = ReachDrawing(this, drawing); FAILED(result)) return result;

        for (const VQTISpecObject_var& sheet : drawing->GetSheetList()) {
            const VQTIAlias_var alias = sheet;
            objects.Append(sheet);
            names.Append(alias ? alias->GetAlias() : "");
            visus.Append(VQTI2DGeoVisu::ClassId());
        }
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTDftDrawingComp, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TRANSIENT_TIE(VQTIDMUDrawingCompare, VQTDftDrawingComp);
