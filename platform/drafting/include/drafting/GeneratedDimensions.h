#pragma once

#include "mechanical/Product.h"
#include "model/SpecObject.h"

#include <array>

VQT_HANDLE(VQTIDrwGenDim);
VQT_HANDLE(VQTIDrwTechnoSpec);
VQT_HANDLE(VQTIGenDimStorage);
VQT_HANDLE(VQTIGenerativeSheet);
VQT_HANDLE(VQTIPatternMappingTable);

namespace vqt {

/// What a generation of dimensions takes up. The last four concern constraints of the 3D model.
struct GenDimOptions {
    bool overallWidth = false;
    bool overallHeight = false;
    bool wireframeConstraints = false;
    bool sketchConstraints = false;
    bool assemblyConstraints = false;
    bool featureConstraints = false;

    bool operator==(const GenDimOptions&) const = default;
};

struct GenDimItem {
    /// Empty once the dimension has been deleted.
    VQTBaseUnknown_var dimension;
    /// Later runs leave a frozen dimension as it is.
    bool frozen = false;
};

} // namespace vqt

/// What is saved of the generation of dimensions for one target: a body, a part's root container or a product.
class VQTIDrwGenDim : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwGenDim);

    /// Both are empty while their document is not in the session.
    virtual VQTBaseUnknown_var GetTarget() const = 0;
    virtual void SetTarget(const IUnknown* target) = 0;
    virtual VQTIProduct_var GetProduct() const = 0;
    virtual void SetProduct(VQTIProduct* product) = 0;

    virtual vqt::GenDimOptions GetOptions() const = 0;
    virtual std::vector<vqt::GenDimItem> GetItems() const = 0;
};

/// The face of a generation on its sheet. It is given what to work with, is run, and then saves the outcome.
class VQTIGenDimStorage : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGenDimStorage);

    /// Drops the options and items of the run before.
    virtual void Prepare() = 0;
    virtual void SetSource(const IUnknown* target, VQTIProduct* product) = 0;
    virtual void SetOptions(const vqt::GenDimOptions& options) = 0;
    virtual void SetItems(std::vector<vqt::GenDimItem> items) = 0;

    /// Makes, or brings up to date, the dimensions in the sheet's views of the target. It may be repeated.
    virtual void Run() = 0;
    virtual void Finish() = 0;

    /// The dimensions of the saved generation that still exist.
    virtual int CountDimensions() const = 0;
};

struct VQTGenDimEarlyServices {
    /// A generation that belongs to no sheet yet; empty for what is no container.
    static VQTIDrwGenDim_var CreateGenDim(VQTIContainer* container);
};

/// What a sheet keeps for its generated views.
class VQTIGenerativeSheet : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGenerativeSheet);

    /// The code of what stays in place when the views are generated again.
    virtual int GetViewsPositionMode() const = 0;
    virtual void SetViewsPositionMode(int mode) = 0;

    virtual vqt::List<VQTIGenDimStorage_var> GetStorages() const = 0;
    virtual HRESULT AddStorage(VQTIGenDimStorage* storage) = 0;
    /// Its dimensions stay.
    virtual void RemoveStorage(VQTIGenDimStorage* storage) = 0;
};

/// Remembers which pattern the sections of each part are filled with.
class VQTIPatternMappingTable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPatternMappingTable);

    virtual void AddUser(const IUnknown* areaFill) = 0;
    /// The users that still exist.
    virtual int CountUsers() const = 0;
};

/// The technical data of a sheet.
class VQTIDrwTechnoSpec : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwTechnoSpec);

    virtual vqt::List<VQTIPatternMappingTable_var> ListPatternMappingTables() const = 0;
    virtual VQTIPatternMappingTable_var AddPatternMappingTable() = 0;
};
