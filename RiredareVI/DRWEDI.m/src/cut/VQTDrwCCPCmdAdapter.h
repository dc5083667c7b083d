#pragma once

#include "VQTIDbcCCPCmdCheck.h"
#include "dialog/Notify.h"
#include "frame/CutCopyPaste.h"
#include "frame/Selection.h"
#include "frame/StateCommand.h"

#include <set>
#include <unordered_map>

class VQTIDrawing;

/// The base of cut and delete: it checks every selected element, and then has the operation done on all or on none.
/// Each kind of question is asked once, and its answer stands for the remaining elements.
class VQTDrwCCPCmdAdapter : public VQTStateCommand {
    VQT_DECLARE_CLASS(VQTDrwCCPCmdAdapter);

    /// `ccpType` is the word that the header passes, if any.
    VQTDrwCCPCmdAdapter(const VQTString& name, const unsigned* ccpType);
    ~VQTDrwCCPCmdAdapter() override;

    VQTStatusChangeRC Activate(VQTCommand* from, VQTNotification* notification) override;
    VQTStatusChangeRC Desactivate(VQTCommand* from, VQTNotification* notification) override;
    VQTStatusChangeRC Cancel(VQTCommand* from, VQTNotification* notification) override;

protected:
    enum class Verdict : bool { Refuse, Accept };
    enum class Panel { Warning, Choice, YesNo };
    enum class Question { DetailSheets, SheetUndo, DetailInstances, ViewCallouts, DatumFeatures };
    using ActorStep = bool (VQTCCP_Actor::*)();

    virtual HRESULT PrepareSelection() = 0;
    /// The command's own check, which comes after all others.
    virtual Verdict CheckElement(VQTPathElement& element);
    virtual bool DoCCP() = 0;
    virtual const VQTString& GetMsgCatalogName() const = 0;

    /// Asks whether to go on, unless that question has been asked in this run.
    Verdict ConfirmOnce(Question question, std::string_view messageKey);
    /// Stops at the first step that the actor declines.
    void RunActor(std::initializer_list<ActorStep> steps);

private:
    void BuildGraph() override;
    void BuildNotifyPanels();
    bool RunChecks();
    bool RunCCP();

    /// Whether the user said yes; nothing if the question could not be put, or got no answer that fits it.
    std::optional<bool> AskUser(std::string_view titleKey, std::string_view messageKey, Panel panel);
    bool Agrees(std::string_view titleKey, std::string_view messageKey, Panel panel);
    Verdict Confirm(std::string_view messageKey);
    Verdict RefuseWith(std::string_view titleKey, std::string_view messageKey);

    bool Passes(VQTPathElement& element);
    Verdict CheckInvalidElement(VQTPathElement& element);
    Verdict CheckSheet(VQTPathElement& element);
    bool RemovesEverySheetOf(const VQTIDrawing& drawing);
    Verdict CheckDetailDittos(VQTPathElement& element);
    Verdict CheckView(VQTPathElement& element);
    Verdict CheckAreaFillSupport(VQTPathElement& element);
    Verdict CheckByCCPCmdCheck(VQTPathElement& element);

    VQTCCP_Actor actor_;
    unsigned ccpType_;
    std::array<vqt::Weak<VQTDlgNotify>, 3> panels_;
    std::set<Question> asked_;
    /// Unset until the first area fill has been met.
    std::optional<bool> removesSupportGeometry_;
    VQTOmxBaseVector checkResults_;
    vqt::Ref<VQTSO> candidates_ = vqt::Make<VQTSO>();
    std::set<const VQTBaseUnknown*> candidateSheets_;
    /// By drawing: whether the candidates are all its sheets, and the structure of its document when that was found.
    std::unordered_map<const VQTBaseUnknown*, std::pair<std::uint64_t, bool>> removesEverySheet_;
    /// The candidates that have passed, and the support geometry that goes with them.
    vqt::Ref<VQTSO> accepted_ = vqt::Make<VQTSO>();
};
