#pragma once

#include "print/PrintParameters.h"
#include "runtime/Forwarder.h"

#include <cstdint>
#include <vector>

VQT_HANDLE(VQTIPrintable);
VQT_HANDLE(VQTIPrintableDrafting);
VQT_HANDLE(VQTIPrintDraftingInformations);
VQT_HANDLE(VQTPrintImage);
VQT_HANDLE(VQTRep);

namespace vqt {

class Painter;

enum class ClipboardFormat : std::uint16_t { Svg = 1, Pdf = 2, Tiff = 3 };

} // namespace vqt

/// A picture that a device can print. It holds no pixels, only the way to draw it.
class VQTPrintImage : public VQTBaseUnknown {
public:
    virtual void Paint(vqt::Painter& painter) const = 0;

    /// The part of the plane that the image shows: its frame, or else all that it draws.
    VQTMathBox2D GetBox() const;
    void SetFrame(const VQTMathBox2D& frame) { frame_ = frame; }
    /// What the image covers when it is not cut off at its frame.
    VQTMathBox2D MeasureInk() const;

    const VQTUnicodeString& GetDescription() const { return description_; }
    void SetDescription(VQTUnicodeString description) { description_ = std::move(description); }

    /// The component that this is an image of, such as a sheet; null if there is none.
    VQTBaseUnknown* GetSource() const { return source_.Get(); }
    void SetSource(const IUnknown* source) { source_ = source ? source->GetImpl() : nullptr; }

    /// The image at true size as the bytes of a file; nothing for an unknown format or after a logged failure.
    std::optional<std::string> RenderFormat(vqt::ClipboardFormat format) const;

private:
    VQTMathBox2D frame_;
    VQTUnicodeString description_;
    VQTBaseUnknown_WR source_;
};

/// The image of a rep tree, as it is to look on paper: see `VQTIDrwPrintable`.
class VQTPrint2DRepImage final : public VQTPrintImage {
public:
    explicit VQTPrint2DRepImage(const VQTRep_var& rep);

    void Paint(vqt::Painter& painter) const override;

private:
    VQTRep_var rep_;
};

/// Several things to print as the pages of one job, each with parameters of its own.
class VQTPrintMultiPageImage final : public VQTBaseUnknown {
public:
    struct Entry {
        VQTBaseUnknown_var object;
        VQTPrintParameters parameters;
    };

    /// `object` is an image, or something printable whose image is made when the job is printed.
    void AddImage(const IUnknown* object, const VQTPrintParameters& parameters)
    {
        pages_.push_back({object, parameters});
    }

    const std::vector<Entry>& GetPages() const { return pages_; }

private:
    std::vector<Entry> pages_;
};

class VQTIPrintable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPrintable);

    /// Empty if there is nothing to print.
    virtual VQTPrintImage_var CreatePrintableImage() = 0;
};

VQT_BEGIN_FORWARDER(VQTIPrintable)
    VQT_FORWARD(VQTPrintImage_var, CreatePrintableImage, (), ())
VQT_END_FORWARDER

/// A sheet as something to print.
class VQTIPrintableDrafting : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPrintableDrafting);

    /// Without `clipToSheet` the image grows to show what lies beside the paper. Empty if there is nothing to print.
    virtual VQTPrintImage_var CreateSheetImage(bool clipToSheet) = 0;
    /// Lets go of what was built for the images. Call it once they have been printed.
    virtual HRESULT EndPrinting() = 0;
};

class VQTIPrintDraftingInformations : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPrintDraftingInformations);

    /// The value for `VQTPrintPropertiesManager` that the sheet's standard asks for, if it names one.
    virtual std::optional<double> GetStrokeFontPrintRatio() const = 0;
};
