/*
 * Allocates, frees and reads _stuTransParam blocks, each carrying a result code and an array whose
 * element type nKind names. freeTransParam deletes the array with that element type, so nKind must
 * stay as allocTransParam set it. Typed accessors return null unless nKind matches, and the block
 * and job-info pointer types are registered as Qt meta-types at application start.
 */
#include "TransParam.h"

#include "JobInfo.h"

#include <QCoreApplication>

#include <new>

namespace {

template <typename T> void *newZeroedArray(int count)
{
    return new (std::nothrow) T[static_cast<size_t>(count)]();
}

} // namespace

_stuTransParam *allocTransParam(int kind, int count)
{
    auto *block = new (std::nothrow) _stuTransParam();
    if (!block)
        return nullptr;
    block->nKind = kind;
    block->nCount = count;
    // A count below 1, like an unknown kind below, returns the block with no array allocated.
    if (count < 1)
        return block;
    switch (kind) {
    case TRANSPARAM_DOUBLE:
        block->pArray = newZeroedArray<double>(count);
        break;
    case TRANSPARAM_INT32:
        block->pArray = newZeroedArray<qint32>(count);
        break;
    case TRANSPARAM_BYTE:
        block->pArray = newZeroedArray<quint8>(count);
        break;
    case TRANSPARAM_POINTER:
        block->pArray = newZeroedArray<void *>(count);
        break;
    default:
        return block;
    }
    // A failed array allocation frees the block too, so callers get null and never a block missing
    // its array.
    if (!block->pArray) {
        delete block;
        return nullptr;
    }
    return block;
}

void freeTransParam(_stuTransParam *block)
{
    if (!block)
        return;
    switch (block->nKind) {
    case TRANSPARAM_DOUBLE:
        delete[] static_cast<double *>(block->pArray);
        break;
    case TRANSPARAM_INT32:
        delete[] static_cast<qint32 *>(block->pArray);
        break;
    case TRANSPARAM_BYTE:
        delete[] static_cast<quint8 *>(block->pArray);
        break;
    case TRANSPARAM_POINTER:
        delete[] static_cast<void **>(block->pArray);
        break;
    default:
        // Blocks of other kinds never get an array from allocTransParam.
        break;
    }
    delete block;
}

void setTransParamResult(_stuTransParam *block, int code)
{
    // Only the first non-zero code sticks: after codes 5 then 7, the result stays 5.
    if (block && block->nResult == 0)
        block->nResult = code;
}

int transParamResult(const _stuTransParam *block)
{
    return block ? block->nResult : 0;
}

double *transParamDoubles(const _stuTransParam *block)
{
    return block && block->nKind == TRANSPARAM_DOUBLE ? static_cast<double *>(block->pArray) : nullptr;
}

qint32 *transParamInts(const _stuTransParam *block)
{
    return block && block->nKind == TRANSPARAM_INT32 ? static_cast<qint32 *>(block->pArray) : nullptr;
}

quint8 *transParamBytes(const _stuTransParam *block)
{
    return block && block->nKind == TRANSPARAM_BYTE ? static_cast<quint8 *>(block->pArray) : nullptr;
}

void **transParamPointers(const _stuTransParam *block)
{
    return block && block->nKind == TRANSPARAM_POINTER ? static_cast<void **>(block->pArray) : nullptr;
}

void *transParamPointerAt(const _stuTransParam *block, int index)
{
    void **pointers = transParamPointers(block);
    // index is checked against nCount, so index 3 of a three-pointer block gives null.
    if (!pointers || index < 0 || index >= block->nCount)
        return nullptr;
    return pointers[index];
}

void registerTransParamMetaTypes()
{
    qRegisterMetaType<_stuTransParam *>("_stuTransParam*");
    qRegisterMetaType<_JOB_INFO *>("_JOB_INFO*");
}

Q_COREAPP_STARTUP_FUNCTION(registerTransParamMetaTypes)
