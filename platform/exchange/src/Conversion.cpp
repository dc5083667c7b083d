/*
 * Gives access to the publish settings through one object per session, which holds no values
 * itself but reads and writes the setting repository on each call.
 */
#include "exchange/Conversion.h"

#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"

namespace {

class PublishSettings final : public vqt::Implements<VQTIPublishSettingAtt> {
public:
    bool GetAllSheetsInOneFile() const override { return Read(kAllSheets); }
    void SetAllSheetsInOneFile(bool all) override { Write(kAllSheets, all); }
    bool GetCurrentSheetFirst() const override { return Read(kCurrentFirst); }
    void SetCurrentSheetFirst(bool first) override { Write(kCurrentFirst, first); }

private:
    static constexpr std::string_view kRepository = "Publish";
    static constexpr std::string_view kAllSheets = "AllSheetsInOneFile";
    static constexpr std::string_view kCurrentFirst = "CurrentSheetFirst";

    // Settings are kept as integers: a missing one falls back to 0 and reads as false, and any
    // number but 0 reads as true.
    static bool Read(std::string_view key) { return vqt::ReadSetting(kRepository, key, 0) != 0; }
    static void Write(std::string_view key, bool on)
    {
        VQTSettingRepository::GetRepository(kRepository)->WriteSetting(key, on ? 1 : 0);
    }
};

} // namespace

VQTBaseUnknown_var GetVQTPublishSettingCtrl()
{
    return &vqt::SessionLocal<PublishSettings>();
}
