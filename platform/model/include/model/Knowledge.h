#pragma once

#include "model/SpecObject.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTICkeMagnitude);
VQT_HANDLE(VQTICkeParm);
VQT_HANDLE(VQTICkeParmFactory);
VQT_HANDLE(VQTICkeRelation);
VQT_HANDLE(VQTICkeUnit);
VQT_HANDLE(VQTILiteralsRoot);
VQT_HANDLE(VQTIParmPublisher);
VQT_HANDLE(VQTIParmRestore);

/// A named value of the model: a number or a text. Its name is its alias.
class VQTICkeParm : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeParm);

    /// The value as the user sees it: a length or an angle in its display unit.
    virtual VQTUnicodeString Show() const = 0;
    /// 0 for a text.
    virtual double AsReal() const = 0;

    /// Each fails for a parameter of the other type. A value given by hand deactivates the parameter's relation.
    virtual HRESULT Valuate(double value) = 0;
    virtual HRESULT Valuate(const VQTUnicodeString& value) = 0;

    /// The relation that computes this parameter while it is active; empty for a free parameter.
    virtual VQTICkeRelation_var Relation() const = 0;
};

/// Keeps a parameter in step with others.
class VQTICkeRelation : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeRelation);

    virtual bool IsDeactivated() const = 0;
    /// Brings the computed parameter up to date at once.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Offers the parameters and relations below a feature. Every feature answers it.
class VQTIParmPublisher : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIParmPublisher);

    virtual vqt::List<VQTICkeParm_var> ListParameters(bool atAnyDepth) const = 0;
    virtual vqt::List<VQTICkeRelation_var> ListRelations(bool atAnyDepth) const = 0;
};

/// Brings what has been read from a file back into working order.
class VQTIParmRestore : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIParmRestore);

    virtual void Restore() = 0;
};

/// Tells where a container publishes its parameters.
class VQTILiteralsRoot : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTILiteralsRoot);

    virtual VQTIParmPublisher_var GetLiteralsRoot() = 0;
    virtual VQTString GetContextName() = 0;
};

VQT_BEGIN_FORWARDER(VQTILiteralsRoot)
    VQT_FORWARD(VQTIParmPublisher_var, GetLiteralsRoot, (), ())
    VQT_FORWARD(VQTString, GetContextName, (), ())
VQT_END_FORWARDER

/// Every container answers it.
class VQTICkeParmFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeParmFactory);

    /// Makes the container's parameters known to its document, as a provider for `IID_VQTIParmProvider`.
    virtual HRESULT InitEnvironment() = 0;
};

/// Under this identifier a document lists the containers that hold its parameters; see `VQTIProviders`.
inline constexpr IID IID_VQTIParmProvider = GUID::OfName("VQTIParmProvider");

class VQTICkeUnit : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeUnit);

    virtual VQTString Symbol() const = 0;
    /// How many metres, or radians, one of this unit is.
    virtual double Size() const = 0;
    /// A value in metres or radians as a text in this unit, such as "12.5mm".
    virtual VQTUnicodeString Display(double value) const = 0;
};

class VQTICkeMagnitude : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeMagnitude);

    virtual VQTICkeUnit_var DisplayUnit() const = 0;
};

struct VQTParmDictionary {
    static VQTICkeMagnitude_var LengthType();
    static VQTICkeMagnitude_var AngleType();
};

struct VQTCkeValueServices {
    /// Builds the session's dictionary of magnitudes now instead of at its first use.
    static void ForceDictionaryInit();
};

namespace vqt {

enum class ParameterType { Real, Length, Angle, Text };

inline constexpr std::string_view kParameterType = "CkeParameter";
inline constexpr std::string_view kRelationType = "CkeRelation";

/// Like "%g", whatever the locale. Six digits hide the noise that a change of unit leaves.
std::string FormatRounded(double value);

/// A new parameter, 0 or empty, as a child of `owner`.
Feature& CreateParameter(Feature& owner, ChildAttribute slot, std::string_view name, ParameterType type);

/// From now on the parameter has no value of its own: it reads and writes a real or text attribute of `holder`.
/// `unset` is what it reads while a real attribute holds nothing.
void BindParameter(Feature& parameter, Feature& holder, AttributeKey key, double unset = 0.0);

/// A new, active relation as a child of `owner`: `output` is the texts of `inputs`, with `separator` between those
/// that are not empty. It follows the inputs that are children of `owner` too.
Feature& CreateFormula(Feature& owner, ChildAttribute slot, Feature& output, std::initializer_list<Feature*> inputs,
                       std::string_view separator = {});

} // namespace vqt
