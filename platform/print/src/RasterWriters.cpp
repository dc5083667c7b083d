#include "CairoPainter.h"
#include "runtime/ScopeExit.h"
#include "runtime/Text.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <tiffio.h>

namespace vqt {
namespace {

constexpr int kChannels = 3;

/// The pages as pixels.
class Raster {
public:
    Raster(Pages pages, int dotsPerInch) : dotsPerInch_(dotsPerInch)
    {
        constexpr double kLongestSide = 32767;  // The most that cairo can address.
        constexpr double kMostPixels = 1 << 26; // A quarter of a gibibyte.

        if (dotsPerInch < 1) throw PrintFailure("the resolution is not positive");
        const double dotsPerMillimetre = dotsPerInch / kMillimetresPerInch;
        const VQTMathVector2D size = StackedSize(pages) * dotsPerMillimetre;
        const double width = std::max(1.0, std::round(size.x));
        const double height = std::max(1.0, std::round(size.y));
        if (std::max(width, height) > kLongestSide || width * height > kMostPixels) {
            throw PrintFailure("the sheet is too large to rasterise (" + FormatNumber(width) + " by " +
                               FormatNumber(height) + " pixels)");
        }

        surface_.reset(
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
        PaintStacked(surface_.get(), pages, dotsPerMillimetre);
        cairo_surface_flush(surface_.get());
        row_.resize(static_cast<std::size_t>(Width()) * kChannels);
    }

    int Width() const { return cairo_image_surface_get_width(surface_.get()); }
    int Height() const { return cairo_image_surface_get_height(surface_.get()); }
    int DotsPerInch() const { return dotsPerInch_; }

    /// Red, green and blue of each pixel of a row, good until the next call.
    std::uint8_t* Row(int y)
    {
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
        const auto* const data = cairo_image_surface_get_data(surface_.get()) + y * stride;
        std::uint8_t* channel = row_.data();
        for (const std::uint32_t pixel : std::span(reinterpret_cast<const std::uint32_t*>(data), Width())) {
            for (const int shift : {16, 8, 0}) *channel++ = static_cast<std::uint8_t>(pixel >> shift);
        }
        return row_.data();
    }

private:
    int dotsPerInch_;
    CairoSurface surface_;
    std::vector<std::uint8_t> row_;
};

struct JpegEncoder {
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    std::jmp_buf onError;
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

/// libjpeg reports an error by a jump, so nothing here may need a destructor.
bool Compress(Raster& raster, JpegEncoder& encoder)
{
    constexpr int kQuality = 92;
    constexpr int kUnitIsInch = 1;

    jpeg_compress_struct* const compressor = &encoder.compressor;
    compressor->client_data = &encoder;
    compressor->err = jpeg_std_error(&encoder.errors);
    encoder.errors.error_exit = [](j_common_ptr failed) {
        std::longjmp(static_cast<JpegEncoder*>(failed->client_data)->onError, 1);
    };
    if (setjmp(encoder.onError) != 0) return false;

    jpeg_create_compress(compressor);
    jpeg_mem_dest(compressor, &encoder.bytes, &encoder.size);
    compressor->image_width = raster.Width();
    compressor->image_height = raster.Height();
    compressor->input_components = kChannels;
    compressor->in_color_space = JCS_RGB;
    jpeg_set_defaults(compressor);
    jpeg_set_quality(compressor, kQuality, TRUE);
    // Thin coloured lines need their colour at full resolution.
    compressor->comp_info[0].h_samp_factor = compressor->comp_info[0].v_samp_factor = 1;
    compressor->density_unit = kUnitIsInch;
    compressor->X_density = compressor->Y_density = static_cast<UINT16>(raster.DotsPerInch());

    jpeg_start_compress(compressor, TRUE);
    while (compressor->next_scanline < compressor->image_height) {
        JSAMPROW row = raster.Row(static_cast<int>(compressor->next_scanline));
        jpeg_write_scanlines(compressor, &row, 1);
    }
    jpeg_finish_compress(compressor);
    return true;
}

/// A file in memory, with the operations that libtiff asks of one.
struct MemoryFile {
    static MemoryFile& Of(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

    static tmsize_t Read(thandle_t, void*, tmsize_t) { return 0; }
    static int Close(thandle_t) { return 0; }
    static toff_t Size(thandle_t handle) { return Of(handle).bytes.size(); }

    static tmsize_t Write(thandle_t handle, void* data, tmsize_t count)
    {
        auto& [bytes, position] = Of(handle);
        bytes.resize(std::max<std::size_t>(bytes.size(), position + count));
        std::memcpy(bytes.data() + position, data, count);
        position += count;
        return count;
    }

    static toff_t Seek(thandle_t handle, toff_t offset, int whence)
    {
        auto& [bytes, position] = Of(handle);
        const toff_t base = whence == SEEK_END ? bytes.size() : whence == SEEK_CUR ? position : 0;
        return position = base + offset;
    }

    std::string bytes;
    toff_t position = 0;
};

bool Compress(Raster& raster, TIFF* tiff)
{
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, raster.Width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, raster.Height());
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, kChannels);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 64);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(raster.DotsPerInch()));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(raster.DotsPerInch()));

    for (int y = 0; y < raster.Height(); ++y) {
        if (TIFFWriteScanline(tiff, raster.Row(y), y, 0) < 0) return false;
    }
    return TIFFFlush(tiff) != 0;
}

} // namespace

std::string WriteJpeg(Pages pages, int dotsPerInch)
{
    Raster raster(pages, dotsPerInch);
    JpegEncoder encoder;
    const ScopeExit release([&encoder] {
        jpeg_destroy_compress(&encoder.compressor);
        std::free(encoder.bytes);
    });
    if (!Compress(raster, encoder)) throw PrintFailure("the picture could not be encoded as JPEG");
    return {reinterpret_cast<const char*>(encoder.bytes), encoder.size};
}

std::string WriteTiff(Pages pages, int dotsPerInch)
{
    Raster raster(pages, dotsPerInch);
    MemoryFile file;
    TIFF* const tiff = TIFFClientOpen("print", "w", &file, &MemoryFile::Read, &MemoryFile::Write, &MemoryFile::Seek,
                                      &MemoryFile::Close, &MemoryFile::Size, nullptr, nullptr);
    const bool encoded = tiff && Compress(raster, tiff);
    if (tiff) TIFFClose(tiff);
    if (!encoded) throw PrintFailure("the picture could not be encoded as TIFF");
    return std::move(file.bytes);
}

} // namespace vqt
