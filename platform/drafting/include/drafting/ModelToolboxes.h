#pragma once

#include "drafting/Generation.h"
#include "drafting/ViewEvents.h"
#include "runtime/Error.h"

class VQTNotification;

struct VQTDftModelToolbox {
    /// The drawing that a feature belongs to, or that a container or a document holds.
    static VQTBaseUnknown_var FindDrawing(const IUnknown* object);
    /// The make-up of a view, or of the view that an element lies in.
    static VQTIDftViewMakeUp_var FindMakeup(const IUnknown* element);

    /// Removes a feature. A make-up takes its view along, a view the callouts that define it, and a detail its
    /// instances.
    /// A drawing, and the main and background views, are refused.
    static HRESULT DeleteSpec(const IUnknown* element);
};

/// What a lock has kept from happening.
enum class LockedAction { Update = 2, Edit = 4 };

/// The state of drawings, sheets and views. Each query gives nothing for an object of another kind.
struct VQTDfuDSVToolbox {
    /// Null stands for the active view of the current editor's drawing.
    static std::optional<bool> GetLockStatus(const IUnknown* view);
    /// Tells the user, in a box named "LockPanel".
    static void ShowLockPanel(LockedAction action);
    /// Whether the view is locked and out of date, which an update leaves it. Whether it is out of date is known only
    /// with its parts at hand, so they are opened to compare.
    static bool IsKeptOutOfDateByLock(const IUnknown* view);

    static std::optional<UpdateStatus> GetViewUpdateStatus(const IUnknown* view);
    /// Out of date as soon as one view is, else up to date.
    static std::optional<UpdateStatus> GetSheetUpdateStatus(const IUnknown* sheet);
    static std::optional<UpdateStatus> GetDrawingUpdateStatus(const IUnknown* drawing);
};

/// While one lives, the lock panel is shown once for each action: an update of many objects tells the user once,
/// however many of them hold locked views.
class VQTDfuOneLockPanel {
public:
    VQTDfuOneLockPanel();
    VQTDfuOneLockPanel(const VQTDfuOneLockPanel&) = delete;
    VQTDfuOneLockPanel& operator=(const VQTDfuOneLockPanel&) = delete;
    ~VQTDfuOneLockPanel();
};

enum class ActivationMode {
    Exclusive = 1, ///< The view becomes its sheet's current view, and the sheet's other views inactive.
    Additive = 2,  ///< The other views stay as they are.
};

enum class ActivationState { Inactive = 0, Loaded = 1, Active = 2 };

enum class SheetPickMode { AllViews = 1, CurrentViewOnly = 2 };

/// State of the session, which is neither saved nor undone.
struct VQTDfsViewActivationToolbox {
    static HRESULT SetActivationState(const IUnknown* view, ActivationMode mode, ActivationState state);
    static ActivationState GetActivationState(const IUnknown* view);

    static void SetPickMode(const IUnknown* sheet, SheetPickMode mode);
    static SheetPickMode GetPickMode(const IUnknown* sheet);
};

struct VQTDfsVisuEventsToolbox {
    static void DispatchModify(const IUnknown* element, const IID& iid = CLSID_VQTBaseUnknown);
    static void DispatchModifyVisProperties(const IUnknown* element);
    static void DispatchModifyPositionMatrix(const IUnknown* element, VQTModifyPositionMatrix::Kind kind);
    static void DispatchModifyViewFrameStatus(const IUnknown* makeUp);
    static void DispatchModifyFramingDefinition(const IUnknown* view, VQTModifyFramingDefinition::Kind kind);
    static void DispatchCreate(const IUnknown* element, const IUnknown* father);
    static void DispatchNotification(const IUnknown* element, VQTNotification& notification);
};

enum class DrwTolerance {
    ModelExtent = 0, ///< Not a tolerance but the size of the largest drawing.
    Length = 1,
    UnitVector = 3,
    Angle = 4,
    Scale = 6,
};

double GetDrwTolerance(DrwTolerance kind);

/// A refusal or a warning of the drafting application.
class VQTDrwError : public VQTError {
    VQT_DECLARE_CLASS(VQTDrwError);

    enum class Behaviour { Warning = 0, Refusal = 1 };

    VQTDrwError(VQTString key, VQTString catalog, Behaviour behaviour)
        : VQTError(std::move(key), std::move(catalog)), behaviour_(behaviour)
    {}

    Behaviour GetBehaviour() const { return behaviour_; }

    /// Hands the error to the host to show. In spite of its name it returns.
    void Throw() const;

    struct Raised {
        VQTString key;
        Behaviour behaviour;
        VQTUnicodeString text;
    };
    /// What has been raised since the last call.
    static std::vector<Raised> TakeRaised();

private:
    Behaviour behaviour_;
};

/// What the drafting application keeps for the whole session.
class VQTDrwSession {
public:
    /// Null in a session that has been set up without drafting.
    static VQTDrwSession* GetSession();
    static void Dismiss();

    /// Makes `document` the one that the session works on.
    void Init(VQTDocument* document);
    VQTDocument* GetDocument() const;

    /// The container of the annotations of that document, if it has one.
    VQTIContainer_var GetMk1ElementsContainer() const;
    /// Removes what commands have left in that document's scratch container.
    void FlushTmpContainer();

private:
    VQTBaseUnknown_WR document_;
};

struct VQTDrwOptionsServices {
    /// Gives the drafting options that have no value yet their defaults, and saves them.
    static void InitOptionsOnDisk();
};

struct VQTFormat {
    /// Reads the sheet formats of the standards now instead of at their first use.
    static void OpenSession();
};
