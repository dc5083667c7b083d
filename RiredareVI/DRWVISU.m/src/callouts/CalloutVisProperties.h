#pragma once

#include "SharedCalloutOperations.h"

/// The base of the visual properties of all four kinds of callout.
class CalloutVisProperties : public VQTExtIVisProperties {
public:
    HRESULT IsGeomTypeDefined(Geometry geometry) override { return VQTSharedCalloutIsGeomTypeDefined(geometry); }

    HRESULT GetSubTypeFromPath(const VQTPathElement&, Type type, Geometry& geometry) override
    {
        return VQTSharedCalloutGetSubTypeFromPath(type, geometry);
    }

protected:
    /// Whether a call for `type` is about `single`.
    static bool Covers(Type type, Type single) { return type == single || type == Type::All; }
};
