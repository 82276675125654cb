#pragma once

#include <QMetaType>
#include <QtGlobal>

// The request block that carries every request and answer between the pages,
// the main window, the Spooler and the device layer. Exactly one thread owns a
// block at a time; ownership passes with the queued signal that carries it,
// and whoever ends the exchange frees it with freeTransParam().
struct _stuTransParam
{
    qint32 nKind; // element type of pArray, see TransParamKind
    qint32 nCount; // number of elements
    void *pArray; // the elements, allocated as an array; owned by the block
    qint32 nSeqNo; // maintenance sequence number, written by the Spooler
    qint32 nResult; // 0 success, else the first failure on the road
    qint32 nReserved1;
    qint32 nReserved2;
    qint32 nReserved3;
};

enum TransParamKind : qint32 {
    TRANSPARAM_DOUBLE = 0,
    TRANSPARAM_INT32 = 1,
    TRANSPARAM_BYTE = 2,
    TRANSPARAM_POINTER = 3,
};

// A new block with a zeroed array of count elements of the kind's type. A
// kind outside TransParamKind, or a count below 1, gives a block without an
// array. Returns null only when memory runs out.
_stuTransParam *allocTransParam(int kind, int count);

// A block for a request that carries no values (kind 1, count 0).
inline _stuTransParam *allocEmptyTransParam()
{
    return allocTransParam(TRANSPARAM_INT32, 0);
}

// Frees the array (as an array of its kind) and then the block. Null is fine.
// The objects that a pointer array points to are not freed: they belong to
// whoever put them there.
void freeTransParam(_stuTransParam *block);

// First failure wins: the code is stored only while the result is still 0.
void setTransParamResult(_stuTransParam *block, int code);

// The block's result, 0 for a null block.
int transParamResult(const _stuTransParam *block);

// Typed views of the array; null unless the block has an array of that kind.
double *transParamDoubles(const _stuTransParam *block);
qint32 *transParamInts(const _stuTransParam *block);
quint8 *transParamBytes(const _stuTransParam *block);
void **transParamPointers(const _stuTransParam *block);

// Element index of a pointer block, or null when the block is not a pointer
// block or is too short.
void *transParamPointerAt(const _stuTransParam *block, int index);

// Registers every pointer type that travels through queued signals between
// the core's threads. Safe to call more than once; it also runs by itself
// when the QCoreApplication is created.
void registerTransParamMetaTypes();

Q_DECLARE_METATYPE(_stuTransParam *)
