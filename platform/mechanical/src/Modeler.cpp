/*
 * Keeps the scale and a count of open transactions in one record for the session. Since it is a
 * count, nested transactions stay open until the outermost one ends.
 */
#include "mechanical/Modeler.h"

#include "runtime/SessionLocal.h"

namespace {

struct Modeler {
    double scale = 1.0;
    int openTransactions = 0;
};

} // namespace

double VQTGMKSessionScale::GetSessionScale()
{
    return vqt::SessionLocal<Modeler>().scale;
}

void VQTGMKSessionScale::SetSessionScale(double scale)
{
    vqt::SessionLocal<Modeler>().scale = scale;
}

VQTGMKTransaction::VQTGMKTransaction()
{
    ++vqt::SessionLocal<Modeler>().openTransactions;
}

VQTGMKTransaction::~VQTGMKTransaction()
{
    --vqt::SessionLocal<Modeler>().openTransactions;
}

bool VQTGMKTransaction::IsOpen()
{
    return vqt::SessionLocal<Modeler>().openTransactions > 0;
}
