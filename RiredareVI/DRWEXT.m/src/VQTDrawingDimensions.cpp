#include "Common.h"
#include "annotation/DimensionFactory.h"
#include "automation/BaseObject.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/View.h"
#include "model/Document.h"

namespace {

using enum VQTDrwDimType;
using Orientation = VQTDimensionDefinition::Orientation;

struct TypeRule {
    int scriptCode;
    VQTDrwDimType type;
    std::size_t elementCount;
};

// The last five types have two codes each: that of the scripts, and that of the model.
constexpr TypeRule kTypes[] = {
    {0, Distance, 2},
    {1, DistanceOffset, 2},
    {2, Length, 1},
    {3, LengthCurvilinear, 1},
    {4, Angle, 2},
    {5, Radius, 1},
    {6, RadiusTangent, 1},
    {7, RadiusCylinder, 2},
    {8, RadiusEdge, 1},
    {9, Diameter, 1},
    {10, DiameterTangent, 1},
    {11, DiameterCylinder, 2},
    {12, DiameterEdge, 1},
    {13, DiameterCone, 2},
    {14, Chamfer, 2},
    {16, Slope, 1},
    {17, RadiusFillet, 1},
    {18, DiameterTorus, 1},
    {19, RadiusTorus, 1},
    {20, DistanceMinimum, 2},
    {22, Slope, 1},
    {23, RadiusFillet, 1},
    {24, RadiusTorus, 1},
    {25, DiameterTorus, 1},
    {26, DistanceMinimum, 2},
};

constexpr TypeRule kOrientedTypes[] = {{0, Distance, 2}, {6, RadiusTangent, 1}, {10, DiameterTangent, 1}};

/// Nothing for a type that the rules lack, for too few elements, and for a gap among them.
std::optional<VQTDimensionDefinition> Define(std::span<const TypeRule> rules, int scriptCode,
                                             const SAFEARRAY& elementArray, const SAFEARRAY& pointArray)
{
    const auto rule = std::ranges::find(rules, scriptCode, &TypeRule::scriptCode);
    if (rule == rules.end()) return std::nullopt;

    std::array<VQTBaseUnknown_var, 3> elements;
    ConvertSafeArrayVariant(elementArray, elements);
    const auto isPresent = [](const VQTBaseUnknown_var& element) { return element != nullptr; };
    const auto count = static_cast<std::size_t>(std::ranges::count_if(elements, isPresent));
    if (count < rule->elementCount || !std::ranges::is_partitioned(elements, isPresent)) return std::nullopt;

    std::array<double, 4> numbers{};
    ConvertSafeArrayVariant(pointArray, numbers);
    const std::array<VQTMathPoint2D, 3> picks{{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, {0, 0}}};

    // The model numbers the elements from the last one.
    VQTDimensionDefinition definition(rule->type);
    for (std::size_t i = 0; i < count; ++i) definition.SetDimElement(count - 1 - i, {elements[i], picks[i]});
    return definition;
}

/// Makes an angle the smaller of the two that its lines enclose.
HRESULT PreferSmallerAngle(VQTIDrwDimDimension& dimension)
{
    const VQTIDrwDimValue_var value = dimension.Get(VQTIDrwDimDimension::kValue);
    if (!value) return E_FAIL;
    if (value->Get(VQTIDrwDimValue::kMeasure) > VQTPI) {
        dimension.SetAngleSector(VQTDrwDimServices::GetComplementaryAngleSector(dimension.GetAngleSector()));
    }
    return S_OK;
}

} // namespace

class VQTDrawingDimensions final : public VQTBaseCollection {
    VQT_DECLARE_CLASS(VQTDrawingDimensions);

    HRESULT Add(int type, const SAFEARRAY& elements, const SAFEARRAY& points, int mode,
                OVRINDrawingDimension_var& added)
    {
        const auto representation = static_cast<VQTDrwDimOrientation>(mode);
        const auto measuring =
            representation <= VQTDrwDimOrientation::TrueDim ? representation : VQTDrwDimOrientation::Auto;
        return Create(Define(kTypes, type, elements, points), {measuring, representation}, added);
    }

    HRESULT AddOriented(int type, const SAFEARRAY& elements, const SAFEARRAY& points, const VARIANT& reference,
                        int angle, OVRINDrawingDimension_var& added)
    {
        constexpr auto kMode = VQTDrwDimOrientation::UserDefined;
        return Create(Define(kOrientedTypes, type, elements, points),
                      {kMode, kMode, reference.AsObject(), static_cast<double>(angle)}, added);
    }

    HRESULT Remove(const VARIANT& index);
    HRESULT Item(const VARIANT& index, OVRINDrawingDimension_var& dimension);

    HRESULT get_Count(int& count)
    {
        count = Rebuild();
        return S_OK;
    }

    HRESULT get__NewEnum(VQTBaseUnknown_var& enumerator)
    {
        Rebuild();
        return Enumerate(held_, OVRINDrawingDimension::ClassId(), enumerator);
    }

    HRESULT get_Name(BSTR& name)
    {
        name.clear();
        return S_OK;
    }

    /// Takes in the view's dimensions. It cannot be left to the constructor, which runs before there is a view.
    void OnBound() { Rebuild(); }

private:
    IID GetParentIID() const override { return OVRINDrawingView::ClassId(); }

    /// The view's dimensions, what a script is handed for each, and once a name is asked for, where each name lies.
    struct Listed {
        VQTListValVQTBaseUnknown_var dimensions;
        vqt::List<OVRINDrawingDimension_var> handles;
        mutable std::optional<PositionsByName> byName;
    };

    std::optional<Listed> ListDimensions() const
    {
        const VQTIDrwDimContainer_var container = VQTIView_var(this);
        if (!container) return std::nullopt;
        Listed listed{container->ListDimensions(), {}, {}};
        for (const VQTBaseUnknown* dimension : listed.dimensions) listed.handles.Append(dimension);
        return listed;
    }

    /// The view's dimensions now, kept while the structure of the drawing stays as it was, so that a script that
    /// reads each by its number passes them once.
    const std::optional<Listed>& CurrentDimensions()
    {
        static const std::optional<Listed> none;
        if (!vqt::Answers<VQTIDrwDimContainer>(VQTIView_var(this))) return none;
        return current_.Get(vqt::DocumentOf(this), [this] { return ListDimensions(); });
    }

    /// Returns the number of dimensions.
    int Rebuild()
    {
        static const VQTListValVQTBaseUnknown_var none;
        const auto& current = CurrentDimensions();
        const VQTListValVQTBaseUnknown_var& listed = current ? current->dimensions : none;
        // Comparing the handles reaches no dimension, where copying them would reach each.
        if (held_ != listed) held_ = listed;
        return held_.Size();
    }

    HRESULT Create(std::optional<VQTDimensionDefinition> definition, Orientation orientation,
                   OVRINDrawingDimension_var& added);

    /// The view's dimensions as this collection last saw them. New ones are named after their number.
    VQTListValVQTBaseUnknown_var held_;
    vqt::KeptWhileStructureStays<std::optional<Listed>> current_;
};

HRESULT VQTDrawingDimensions::Create(std::optional<VQTDimensionDefinition> definition, Orientation orientation,
                                     OVRINDrawingDimension_var& added)
{
    added = nullptr;
    const VQTIDrwAnnotationFactory_var factory = VQTIView_var(this);
    if (!factory) return E_FAIL;
    if (!definition) return E_INVALIDARG;

    definition->SetDimLineOrientation(std::move(orientation));
    const VQTIDrwDimDimension_var dimension = VQTDrwDimFactory(factory).CreateDimension(*definition);
    if (!dimension) return E_FAIL;
    if (definition->GetType() == Angle && FAILED(PreferSmallerAngle(*dimension))) return E_FAIL;

    if (const VQTIAlias_var alias = dimension) alias->SetAlias("Dimension " + std::to_string(held_.Size() + 1));
    const HRESULT result = vqt::HandOut(dimension, added);
    if (SUCCEEDED(result)) held_.Append(added);
    if (const VQTIDrwDimDimensionMdl_var model = dimension) {
        model->NotifyModified(VQTIDrwDimDimensionMdl::Change::Attributes);
    }
    return result;
}

HRESULT VQTDrawingDimensions::Item(const VARIANT& index, OVRINDrawingDimension_var& dimension)
{
    const auto& current = CurrentDimensions();
    const std::optional<int> position =
        current ? GetSpecObjectByVariantIndex(current->dimensions, index, current->byName) : std::nullopt;
    if (!position) return E_FAIL;
    if (*position >= 1) {
        dimension = current->handles[*position];
        return dimension ? S_OK : E_NOINTERFACE;
    }

    const int remembered = held_.Size();
    return Rebuild() == remembered ? E_FAIL : Item(index, dimension);
}

HRESULT VQTDrawingDimensions::Remove(const VARIANT& index)
{
    const auto& current = CurrentDimensions();
    const int position =
        current ? GetSpecObjectByVariantIndex(current->dimensions, index, current->byName).value_or(0) : 0;
    OVRINDrawingDimension_var dimension;
    if (position < 1 || FAILED(Item(index, dimension)) || FAILED(VQTDftModelToolbox::DeleteSpec(dimension)))
        return E_FAIL;
    if (held_.HasPosition(position)) held_.RemovePosition(position);
    return S_OK;
}

VQT_DEFINE_CLASS(VQTDrawingDimensions, DataExtension, VQTBaseUnknown, "View", "DrwDetail", "ViewPLQ");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDimensions);
VQT_REGISTER_TIE(OVRINDrawingDimensions, VQTDrawingDimensions);
