#pragma once

#include "VQTDrawingSheetAdapter.h"
#include "print/PrintParameters.h"

#include <functional>

class VQTDrawingSheet final : public VQTDrawingSheetAdapter {
    VQT_DECLARE_CLASS(VQTDrawingSheet);

    HRESULT SetAsDetail() override;
    HRESULT Isolate() override;
    HRESULT Update() override;
    HRESULT ForceUpdate() override;
    HRESULT GenerateDimensions() override;
    HRESULT get_GenViewsPosMode(int& mode) override;
    HRESULT put_GenViewsPosMode(int mode) override;
    HRESULT PrintOut() override { return Print(std::nullopt); }
    HRESULT PrintToFile(const BSTR& fileName) override { return Print(fileName); }

private:
    /// Updates one view, and adds the outcome to the sheet's result. False abandons the sheet's update.
    using ViewStep = std::function<bool(const VQTIView_var& view, HRESULT& result)>;

    /// The combined results; nothing if the update was abandoned.
    static std::optional<HRESULT> UpdateViews(const VQTISheet& sheet, const ViewStep& step);
    /// False if the process manager has called it off.
    bool RunDimensionStep();
    HRESULT SubmitGenDimTask() const;

    HRESULT Print(const std::optional<BSTR>& fileName);
    /// Prints `object`, which is this sheet or what the user works in on it, by this sheet's page setup.
    static HRESULT PrintSheet(IUnknown* object, const VQTPrintParameters_var& parameters,
                              const std::optional<BSTR>& fileName);

    /// Brings the generations of dimensions in line with the views, and runs them. S_FALSE unless it fails.
    HRESULT GeneratingDimensions();
    VQTListValVQTBaseUnknown_var CollectGeneratedViewLinks() const;
    void PurgeGenDimStorages();
    void PurgePatternMappingTables();
};
