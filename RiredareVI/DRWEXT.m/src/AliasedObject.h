#pragma once

#include "automation/BaseObject.h"
#include "model/SpecObject.h"

/// An object whose only name is the alias of its component.
class AliasedObject : public VQTBaseObject {
public:
    HRESULT get_Name(BSTR& name) override
    {
        return vqt::Answers<VQTIAlias>(this) ? VQTBaseObject::get_Name(name) : E_FAIL;
    }

    HRESULT put_Name(const BSTR& name) override
    {
        return vqt::Answers<VQTIAlias>(this) ? VQTBaseObject::put_Name(name) : E_FAIL;
    }
};
