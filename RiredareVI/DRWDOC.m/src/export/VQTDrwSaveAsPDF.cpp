#include "dialog/Notify.h"
#include "drafting/SheetOrder.h"
#include "export/Converter.h"
#include "frame/Dialogs.h"
#include "runtime/Environment.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

#include <set>

namespace {

constexpr std::string_view kEnding = ".pdf";
constexpr std::string_view kReplacedCharacters = ". <>:\"/\\|?*";
constexpr char kSeparator = '_';
constexpr VQTDlgStyle kOverwriteQuestionStyle = 0x8840200;

/// Names the files of an export that writes one per sheet, and never gives the same name twice.
class SheetFileNames {
public:
    explicit SheetFileNames(const std::string& destination) : stem_(destination)
    {
        const std::string_view ending =
            std::string_view(destination).substr(destination.size() - std::min(destination.size(), kEnding.size()));
        if (std::ranges::equal(ending, kEnding, {}, [](unsigned char letter) { return std::tolower(letter); })) {
            ending_ = ending;
            stem_.resize(stem_.size() - ending.size());
        }
    }

    std::string NameFor(const VQTIAlias* sheet)
    {
        const std::string stem = sheet ? stem_ + kSeparator + Cleaned(Numbered(sheet->GetAlias())) : stem_;
        std::string name = stem + ending_;
        for (int number = 1; !files_.insert(name).second; ++number)
            name = stem + kSeparator + std::to_string(number) + ending_;
        return name;
    }

private:
    std::string Numbered(const std::string& sheetName)
    {
        const std::size_t earlier = sheetNames_.count(sheetName);
        sheetNames_.insert(sheetName);
        return earlier == 0 ? sheetName : sheetName + kSeparator + std::to_string(earlier);
    }

    static std::string Cleaned(std::string name)
    {
        std::ranges::replace_if(
            name, [](char c) { return c == '\0' || kReplacedCharacters.find(c) != std::string_view::npos; },
            kSeparator);
        return name.empty() ? std::string(1, kSeparator) : name;
    }

    std::string stem_;
    std::string ending_{kEnding};
    std::multiset<std::string> sheetNames_;
    std::set<std::string> files_;
};

bool UserAllowsOverwriting()
{
    constexpr std::string_view catalog = "VQTStrDrwSaveAs";
    return vqt::ShowNotifyBox({.name = "CannotPrintToFile",
                               .style = kOverwriteQuestionStyle,
                               .title = VQTMsgCatalog::BuildMessage(catalog, "ExistingFile.Title"),
                               .text = VQTMsgCatalog::BuildMessage(catalog, "ExistingFile.Text")}) == vqt::Answer::Yes;
}

VQTPrintParameters WithTextBlanking(VQTPrintParameters parameters)
{
    if (vqt::IsSwitchSet("PRINT_PDF_WITH_TEXT_BLANKING")) parameters.SetTextBlanking(true);
    return parameters;
}

/// Writes every sheet: as the pages of one file, or by default each into a file of its own.
class VQTDrwSaveAsPDF final : public DrawingConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsPDF);

private:
    void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) override
    {
        VQTListValVQTISpecObject_var sheets;
        if (VQTDftReorderToolbox::GetSortedSheetsList(drawing, sheets) < 1)
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);

        if (const PublishSettings settings = PublishSettings::Read(); settings.allSheets) {
            PrintAsPages(sheets, settings.currentSheetFirst, WithTextBlanking(MultiPageParameters()), path, {"PDF"});
        } else {
            WriteFilePerSheet(sheets, path);
        }
    }

    void WriteFilePerSheet(const VQTListValVQTISpecObject_var& sheets, const std::filesystem::path& path) const
    {
        const bool isOnlySheet = sheets.Size() == 1;
        bool mayOverwrite = isOnlySheet;
        SheetFileNames names(path);
        for (const VQTIDftSheetFormat_var& sheet : vqt::Select<VQTIDftSheetFormat>(vqt::Select<VQTISheet>(sheets))) {
            if (!ReadSize(*sheet, "No sheet size.") || path.empty()) continue;

            const std::filesystem::path file = isOnlySheet ? path.string() : names.NameFor(VQTIAlias_var(sheet));
            if (std::error_code ignored; !mayOverwrite && std::filesystem::exists(file, ignored)) {
                mayOverwrite = UserAllowsOverwriting();
                if (!mayOverwrite) return;
            }
            PrintSheetToFile(*sheet, WithTextBlanking(SingleSheetParameters()), file, {"PDF"});
        }
    }
};

} // namespace

VQT_REGISTER_CONVERTER(VQTDrwSaveAsPDF, "pdf");
