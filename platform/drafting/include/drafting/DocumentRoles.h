#pragma once

#include "model/SpecObject.h"
#include "runtime/Forwarder.h"

// What batch printing, drawing comparison and the importers ask of a document.

class VQTPrintVisuParameters;
VQT_HANDLE(VQTDocument);
VQT_HANDLE(VQTIBatchPrintable);
VQT_HANDLE(VQTIDMUDrawingCompare);
VQT_HANDLE(VQTIDrwImportDocument);
VQT_HANDLE(VQTPrintImage);

/// A document that can be printed without a window.
class VQTIBatchPrintable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIBatchPrintable);

    /// An entry per requested image, empty for one that is not to be printed; nothing if there is nothing to ask.
    using Images = std::optional<std::vector<VQTPrintImage_var>>;

    virtual Images CreateImages(const VQTPrintVisuParameters* parameters) = 0;
    /// Takes back what `CreateImages` has changed for the sake of the print.
    virtual HRESULT EndBatch() = 0;

    virtual HRESULT GetImageCount(int& count) = 0;
    /// `position` counts from 1.
    virtual HRESULT GetImageName(int position, VQTUnicodeString& name) = 0;
};

VQT_BEGIN_FORWARDER(VQTIBatchPrintable)
    VQT_FORWARD(VQTIBatchPrintable::Images, CreateImages, (const VQTPrintVisuParameters* parameters), (parameters))
    VQT_FORWARD(HRESULT, EndBatch, (), ())
    VQT_FORWARD(HRESULT, GetImageCount, (int& count), (count))
    VQT_FORWARD(HRESULT, GetImageName, (int position, VQTUnicodeString& name), (position, name))
VQT_END_FORWARDER

/// A document that can be shown beside another. It offers either its pages as objects, or one image.
class VQTIDMUDrawingCompare : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDMUDrawingCompare);

    virtual HRESULT GetImage(VQTPrintImage_var& image) = 0;
    virtual HRESULT GetImageResolution(double& dotsPerMillimetre) = 0;
    /// Three parallel lists: the pages, their names, and the interfaces that display them. The last is appended to.
    virtual HRESULT GetDisplayedObjects(VQTListValVQTBaseUnknown_var& objects, VQTListValVQTUnicodeString& names,
                                        vqt::List<IID>& visus) = 0;
    virtual HRESULT SelectImagePage(VQTUnicodeString name) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDMUDrawingCompare)
    VQT_FORWARD(HRESULT, GetImage, (VQTPrintImage_var & image), (image))
    VQT_FORWARD(HRESULT, GetImageResolution, (double& dotsPerMillimetre), (dotsPerMillimetre))
    VQT_FORWARD(HRESULT, GetDisplayedObjects,
                (VQTListValVQTBaseUnknown_var & objects, VQTListValVQTUnicodeString & names, vqt::List<IID> & visus),
                (objects, names, visus))
    VQT_FORWARD(HRESULT, SelectImagePage, (VQTUnicodeString name), (std::move(name)))
VQT_END_FORWARDER

class VQTIDrwImportDocument : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwImportDocument);

    /// A new drawing to import into, with that standard and the default format on its sheet.
    virtual VQTDocument_var CreateDraftingDocument(VQTUnicodeString standard) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDrwImportDocument)
    VQT_FORWARD(VQTDocument_var, CreateDraftingDocument, (VQTUnicodeString standard), (std::move(standard)))
VQT_END_FORWARDER
