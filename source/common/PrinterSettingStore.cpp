/*
 * Keeps an in-memory copy of one printer's settings for each printer index, loaded from an ini
 * file chosen by the global printer id and the slot, and writes each change back to that file.
 * getInstance and getInstanceForModel create or reuse the slot's instance under the global
 * creation mutex; release drops a reference and deletes the instance at zero. Loading and the
 * generated accessors both expand the settings catalogue macro, so key, array, pair and step
 * entries are read, and given getters and setters, in one place. Getters read under a shared lock;
 * setters change memory under the write lock, then write the file outside it through a shared
 * pointer to the ini.
 */
#include "PrinterSettingStore.h"

#include "GlobalTables.h"
#include "IniFile.h"
#include "PrinterSettingBlocks.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <type_traits>

// A slot is null until a successful create, and again after the last release or a failed open.
PrinterSettingStore *PrinterSettingStore::s_instances[2] = { nullptr, nullptr };

namespace {

// The unsigned compare rejects negatives too: -1 becomes a huge unsigned value, so one test covers
// both bounds.
bool printerIdValid()
{
    return static_cast<unsigned>(g_nPrinterId) < static_cast<unsigned>(kPrinterIdCount);
}

bool printerIndexValid(int printerIndex)
{
    return printerIndex >= 0 && printerIndex < kPrinterIndexCount;
}

// Callers that do not want an error code pass nullptr.
void setError(int *err, int code)
{
    if (err)
        *err = code;
}

// Builds numbered keys and sections, e.g. ("SpdRevise", 3) gives "SpdRevise3".
QString indexedName(const QString &name, int index)
{
    return name + QString::number(index);
}

// Layer i lives in its own section, e.g. layer 0 in "LayerSetting0".
QString layerSection(int index)
{
    return indexedName(QStringLiteral("LayerSetting"), index);
}

} // namespace

PrinterSettingStore::PrinterSettingStore(int slot)
    : m_slot(slot)
{
}

PrinterSettingStore::~PrinterSettingStore() = default;

// --- instances --------------------------------------------------------------

PrinterSettingStore *PrinterSettingStore::getInstance(int *err, int printerIndex)
{
    // Both the global printer id and the index are checked before locking; a bad one sets
    // ErrorModelOrKey and takes no reference.
    if (!printerIdValid() || !printerIndexValid(printerIndex)) {
        setError(err, ErrorModelOrKey);
        return nullptr;
    }
    QMutexLocker creation(&g_mutexSettingStore);
    return createLocked(err, printerIndex);
}

// Creates, opens and counts the instance of a printer index; the caller
// holds the creation mutex.
PrinterSettingStore *PrinterSettingStore::createLocked(int *err, int printerIndex)
{
    // The new instance is published in the slot before open; if open fails it is removed and
    // deleted. err receives open's result only when the instance is created here, so reusing an
    // existing one leaves err untouched.
    PrinterSettingStore *store = s_instances[printerIndex];
    if (!store) {
        store = new PrinterSettingStore(printerIndex);
        s_instances[printerIndex] = store;
        const int result = store->open(printerIndex);
        setError(err, result);
        if (result != NoError) {
            s_instances[printerIndex] = nullptr;
            delete store;
            return nullptr;
        }
    }
    // The reference count rises for new and existing instances alike.
    QWriteLocker locker(&store->m_lock);
    ++store->m_refCount;
    return store;
}

// Unlike getInstance, an existing instance is returned without taking a new reference; only an
// instance created here through createLocked is counted.
PrinterSettingStore *PrinterSettingStore::getInstanceForModel(int *err, int printerIndex)
{
    if (!printerIndexValid(printerIndex)) {
        setError(err, ErrorModelOrKey);
        return nullptr;
    }
    QMutexLocker creation(&g_mutexSettingStore);
    PrinterSettingStore *store = s_instances[printerIndex];
    if (!store) {
        if (!printerIdValid()) {
            setError(err, ErrorModelOrKey);
            return nullptr;
        }
        return createLocked(err, printerIndex);
    }
    QWriteLocker locker(&store->m_lock);
    // With an invalid printer id the existing instance is still returned, but with its fields
    // cleared and marked as not loaded, and err set.
    if (!printerIdValid()) {
        setError(err, ErrorModelOrKey);
        store->reset();
        store->m_loadedForId = -1;
        store->m_printerIndex = 0;
        return store;
    }
    // Already loaded for the current id: returned as it is, with no file access.
    if (store->m_loadedForId == g_nPrinterId)
        return store;
    return store->reloadLocked(err);
}

// Loads the file of the current printer id in place; the caller holds the
// creation mutex and the write lock, so no getter sees a half-filled store.
PrinterSettingStore *PrinterSettingStore::reloadLocked(int *err)
{
    // m_ini is cleared before the load, so on failure the old file is dropped. It is set again
    // before loadAll because the readers go through m_ini.
    auto ini = std::make_shared<IniFile>(printerIniFilePath(g_nPrinterId, m_slot));
    m_ini.reset();
    int result = NoError;
    if (!ini->load()) {
        result = ErrorFile;
    } else {
        m_ini = ini;
        if (!loadAll())
            result = ErrorModelOrKey;
    }
    // Every path returns this; callers learn of failure only through err. On success err is left
    // unchanged.
    if (result != NoError) {
        setError(err, result);
        m_ini.reset();
        reset();
        m_loadedForId = -1;
        m_printerIndex = 0;
        return this;
    }
    // m_printerIndex is zeroed on failures and restored to the slot once a load succeeds.
    m_printerIndex = m_slot;
    return this;
}

int PrinterSettingStore::release()
{
    // The creation mutex keeps a concurrent getInstance() from handing out
    // this instance while the last release destroys it.
    QMutexLocker creation(&g_mutexSettingStore);
    // A release with no references left does nothing and returns 0.
    int count = 0;
    {
        QWriteLocker locker(&m_lock);
        if (m_refCount == 0)
            return 0;
        count = --m_refCount;
    }
    if (count == 0) {
        // The slot is cleared only if it still points at this instance. After the delete, only the
        // local count is used.
        if (s_instances[m_slot] == this)
            s_instances[m_slot] = nullptr;
        delete this;
    }
    return count;
}

int PrinterSettingStore::open(int printerIndex)
{
    if (!printerIdValid())
        return ErrorModelOrKey;
    // The caller may hold the creation mutex; the write lock is taken beneath it, the same order
    // createLocked uses.
    QWriteLocker locker(&m_lock);
    m_printerIndex = printerIndex;
    m_ini = std::make_shared<IniFile>(printerIniFilePath(g_nPrinterId, printerIndex));
    // m_ini keeps the unloaded file, and the fields are not reset, when the file itself cannot be
    // read.
    if (!m_ini->load())
        return ErrorFile;
    if (!loadAll()) {
        m_loadedForId = -1;
        m_printerIndex = 0;
        reset();
        return ErrorModelOrKey;
    }
    return NoError;
}

void PrinterSettingStore::reset()
{
    // Replaces every field with its default, including the memory-only CalibrationPrintType and
    // RuntimeFlag.
    m_fields = Fields();
}

// --- loading ------------------------------------------------------------------

bool PrinterSettingStore::loadAll()
{
    // The id is recorded first; callers overwrite it with -1 when the load fails.
    m_loadedForId = g_nPrinterId;
// Each catalogue entry becomes a read that ends the load at the first missing key. The steps read
// layerNum and cntofres from m_fields, so the catalogue must list those keys before the steps that
// use them.
#define KDV_LOAD_KEY(section, key, name, type, access)                                                       \
    if (!readKey(QStringLiteral(#section), QStringLiteral(#key), &m_fields.name))                            \
        return false;
#define KDV_LOAD_ARRAY(section, key, name, count, type, access)                                              \
    if (!readArray(QStringLiteral(#section), QStringLiteral(#key), count, &m_fields.name))                   \
        return false;
// In a pair, keyA and keyB also serve as the names of the two fields.
#define KDV_LOAD_ARRAY_PAIR(section, keyA, keyB, count, type)                                                \
    if (!readArrayPair(QStringLiteral(#section), QStringLiteral(#keyA), QStringLiteral(#keyB), count,        \
            &m_fields.keyA, &m_fields.keyB))                                                                 \
        return false;
#define KDV_LOAD_STEP(name)                                                                                  \
    if (!load##name())                                                                                       \
        return false;

    KDV_SETTINGS_CATALOGUE(KDV_LOAD_KEY, KDV_LOAD_ARRAY, KDV_LOAD_ARRAY_PAIR, KDV_LOAD_STEP)

#undef KDV_LOAD_KEY
#undef KDV_LOAD_ARRAY
#undef KDV_LOAD_ARRAY_PAIR
#undef KDV_LOAD_STEP
    return true;
}

bool PrinterSettingStore::readKey(const QString &section, const QString &key, int *value) const
{
    return m_ini->getInt(section, key, value);
}

bool PrinterSettingStore::readKey(const QString &section, const QString &key, quint8 *value) const
{
    int wide = 0;
    if (!m_ini->getInt(section, key, &wide))
        return false;
    *value = static_cast<quint8>(wide); // flags keep the low byte
    return true;
}

bool PrinterSettingStore::readKey(const QString &section, const QString &key, double *value) const
{
    return m_ini->getDouble(section, key, value);
}

template <typename T>
bool PrinterSettingStore::readArray(
    const QString &section, const QString &key, int count, std::vector<T> *values) const
{
    // The vector is resized and zeroed before the reads of key0 to key(count-1), so a failed read
    // leaves the entries after it at their default.
    values->assign(static_cast<size_t>(count), T());
    for (int i = 0; i < count; ++i) {
        if (!readKey(section, indexedName(key, i), &(*values)[static_cast<size_t>(i)]))
            return false;
    }
    return true;
}

template <typename T>
bool PrinterSettingStore::readArrayPair(const QString &section, const QString &keyA, const QString &keyB,
    int count, std::vector<T> *a, std::vector<T> *b) const
{
    a->assign(static_cast<size_t>(count), T());
    b->assign(static_cast<size_t>(count), T());
    // Pairs are read interleaved: keyA0, keyB0, keyA1 and so on. A failure stops both arrays at
    // that index.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        if (!readKey(section, indexedName(keyA, i), &(*a)[at])
            || !readKey(section, indexedName(keyB, i), &(*b)[at]))
            return false;
    }
    return true;
}

// The table is flattened row by row, with section BidirReviseDpi<d> and key SpdRevise<s> at index
// d * kBidirReviseSpeedCount + s. If the speed count were 4, d = 2 and s = 1 would land at 9.
bool PrinterSettingStore::loadBidirRevise()
{
    for (int d = 0; d < kBidirReviseDpiCount; ++d) {
        for (int s = 0; s < kBidirReviseSpeedCount; ++s) {
            if (!readKey(indexedName(QStringLiteral("BidirReviseDpi"), d),
                    indexedName(QStringLiteral("SpdRevise"), s),
                    &m_fields.BidirRevise[static_cast<size_t>(d * kBidirReviseSpeedCount + s)]))
                return false;
        }
    }
    return true;
}

// Records are added as their sections are read, so a count far beyond the
// file fails at the first missing section instead of allocating for it.
bool PrinterSettingStore::loadLayerSettings()
{
    m_fields.LayerSettings.clear();
    // A negative count fails the load; zero gives an empty list.
    if (m_fields.layerNum < 0)
        return false;
    for (int i = 0; i < m_fields.layerNum; ++i) {
        const QString section = layerSection(i);
        // v holds the ten integers in intKeys order; the offset is read on its own as a double.
        int v[10] = {};
        double offset = 0;
        static const char *const intKeys[]
            = { "curYinterleaveNum", "YContinueHead", "curLayerType", "subLayerNum", "printColor",
                  "nlayersource", "ndataSource", "columnNum", "EnableColumn", "nEnableLine" };
        // The record's order: three bytes, the offset, then the rest.
        for (int k = 0; k < 10; ++k) {
            // At k == 3 the offset is read before subLayerNum, so a missing key fails in the same
            // order the record lays out its fields.
            if (k == 3 && !readKey(section, QStringLiteral("layerYOffset"), &offset))
                return false;
            if (!readKey(section, QLatin1String(intKeys[k]), &v[k]))
                return false;
        }
        LayerSettingRecord r;
        // The casts keep the low bits, e.g. printColor -1 becomes 0xFFFFFFFF and subLayerNum 65537
        // becomes 1.
        r.curYinterleaveNum = static_cast<quint8>(v[0]);
        r.YContinueHead = static_cast<quint8>(v[1]);
        r.curLayerType = static_cast<quint8>(v[2]);
        // Narrowed with IEEE rounding; doubles beyond the float range become infinite.
        r.layerYOffset = PrinterSettingBlocks::toFloat(offset);
        r.subLayerNum = static_cast<quint16>(v[3]);
        r.printColor = static_cast<quint32>(v[4]);
        r.nlayersource = static_cast<quint16>(v[5]);
        r.ndataSource = static_cast<quint8>(v[6]);
        r.columnNum = static_cast<quint8>(v[7]);
        r.EnableColumn = static_cast<quint8>(v[8]);
        r.nEnableLine = static_cast<quint16>(v[9]);
        m_fields.LayerSettings.push_back(r);
    }
    return true;
}

bool PrinterSettingStore::loadResolutions()
{
    m_fields.Resolutions.clear();
    // Same rule as for layers: a negative count fails, and each resolution<i> section needs both
    // XDPI and YDPI.
    if (m_fields.cntofres < 0)
        return false;
    for (int i = 0; i < m_fields.cntofres; ++i) {
        const QString section = indexedName(QStringLiteral("resolution"), i);
        Resolution r;
        if (!readKey(section, QStringLiteral("XDPI"), &r.x)
            || !readKey(section, QStringLiteral("YDPI"), &r.y))
            return false;
        m_fields.Resolutions.push_back(r);
    }
    return true;
}

// --- writing ------------------------------------------------------------------

bool PrinterSettingStore::writeKey(IniFile *ini, const QString &section, const QString &key, int value)
{
    // Both writers report only whether IniFile accepted the value.
    return ini->setInt(section, key, value);
}

bool PrinterSettingStore::writeKey(IniFile *ini, const QString &section, const QString &key, double value)
{
    return ini->setDouble(section, key, value);
}

// The value goes into memory under the write lock; the file is rewritten
// after the lock is released, under the file's own lock.
template <typename T, typename V>
bool PrinterSettingStore::setField(T *field, V value, const QString &section, const QString &key)
{
    // The value is narrowed to the field's type first, so memory and file get the same value, e.g.
    // 300 into a quint8 field stores and writes 44.
    const T stored = static_cast<T>(value);
    // The shared pointer is copied under the lock, so the file stays alive even if a reload resets
    // m_ini during the write.
    std::shared_ptr<IniFile> ini;
    {
        QWriteLocker locker(&m_lock);
        *field = stored;
        ini = m_ini;
    }
    // With no loaded file the memory still changes, but the call returns false.
    if (!ini)
        return false;
    // Double fields are written as doubles; all others go to the file as int.
    if constexpr (std::is_same_v<T, double>)
        return writeKey(ini.get(), section, key, stored);
    else
        return writeKey(ini.get(), section, key, static_cast<int>(stored));
}

template <typename T, typename V>
bool PrinterSettingStore::setElement(
    std::vector<T> *array, int index, V value, const QString &section, const QString &key)
{
    const T stored = static_cast<T>(value);
    std::shared_ptr<IniFile> ini;
    {
        QWriteLocker locker(&m_lock);
        // An index outside the array changes nothing and returns false. The key written is the
        // array key plus the index, as in readArray.
        if (index < 0 || static_cast<size_t>(index) >= array->size())
            return false;
        (*array)[static_cast<size_t>(index)] = stored;
        ini = m_ini;
    }
    if (!ini)
        return false;
    if constexpr (std::is_same_v<T, double>)
        return writeKey(ini.get(), section, indexedName(key, index), stored);
    else
        return writeKey(ini.get(), section, indexedName(key, index), static_cast<int>(stored));
}

// --- accessors generated from the catalogue -----------------------------------

#define KDV_DEFINE_GETTER(name, type)                                                                        \
    KDV_SETTING_GET_##type PrinterSettingStore::get_##name() const                                           \
    {                                                                                                        \
        QReadLocker locker(&m_lock);                                                                         \
        return static_cast<KDV_SETTING_GET_##type>(m_fields.name);                                           \
    }
// Setters take the catalogue's setter type and pass through setField, so they narrow and write the
// file the same way.
#define KDV_DEFINE_SETTER(section, key, name, type)                                                          \
    bool PrinterSettingStore::set_##name(KDV_SETTING_SET_##type value)                                       \
    {                                                                                                        \
        return setField(&m_fields.name, value, QStringLiteral(#section), QStringLiteral(#key));              \
    }
#define KDV_DEFINE_RW(section, key, name, type)                                                              \
    KDV_DEFINE_GETTER(name, type) KDV_DEFINE_SETTER(section, key, name, type)
// Read-only entries get a getter and no setter.
#define KDV_DEFINE_RO(section, key, name, type) KDV_DEFINE_GETTER(name, type)
// Handed out for lock-free reads by the job page; the field lives as long as
// the instance.
#define KDV_DEFINE_REF(section, key, name, type)                                                             \
    KDV_SETTING_FIELD_##type *PrinterSettingStore::name##Ref()                                               \
    {                                                                                                        \
        return &m_fields.name;                                                                               \
    }                                                                                                        \
    KDV_DEFINE_SETTER(section, key, name, type)
// The access token of a catalogue entry (RW, RO or REF) selects which of the macros above defines
// it.
#define KDV_DEFINE_KEY(section, key, name, type, access) KDV_DEFINE_##access(section, key, name, type)

// An index outside the array gives a value-initialized result, 0 for numbers, and not an error.
#define KDV_DEFINE_ARRAY_GETTER(name, type)                                                                  \
    KDV_SETTING_GET_##type PrinterSettingStore::get_##name(int index) const                                  \
    {                                                                                                        \
        QReadLocker locker(&m_lock);                                                                         \
        if (index < 0 || static_cast<size_t>(index) >= m_fields.name.size())                                 \
            return KDV_SETTING_GET_##type();                                                                 \
        return static_cast<KDV_SETTING_GET_##type>(m_fields.name[static_cast<size_t>(index)]);               \
    }
#define KDV_DEFINE_ARRAY_RW(section, key, name, type)                                                        \
    KDV_DEFINE_ARRAY_GETTER(name, type)                                                                      \
    bool PrinterSettingStore::set_##name(int index, KDV_SETTING_SET_##type value)                            \
    {                                                                                                        \
        return setElement(&m_fields.name, index, value, QStringLiteral(#section), QStringLiteral(#key));     \
    }
#define KDV_DEFINE_ARRAY_RO(section, key, name, type) KDV_DEFINE_ARRAY_GETTER(name, type)
#define KDV_DEFINE_ARRAY(section, key, name, count, type, access)                                            \
    KDV_DEFINE_ARRAY_##access(section, key, name, type)
// Both arrays of a pair get read-write accessors named after their keys.
#define KDV_DEFINE_ARRAY_PAIR(section, keyA, keyB, count, type)                                              \
    KDV_DEFINE_ARRAY_RW(section, keyA, keyA, type) KDV_DEFINE_ARRAY_RW(section, keyB, keyB, type)
// Steps get no generated accessors; theirs are written by hand below.
#define KDV_DEFINE_STEP(name)

// This one expansion defines every generated accessor.
KDV_SETTINGS_CATALOGUE(KDV_DEFINE_KEY, KDV_DEFINE_ARRAY, KDV_DEFINE_ARRAY_PAIR, KDV_DEFINE_STEP)

// --- accessors of their own -----------------------------------------------------

int PrinterSettingStore::get_BidirRevise(int dpiIndex, int speedIndex) const
{
    // The indexes are checked before the lock is taken; out of range gives 0 here and false from
    // the setter.
    if (dpiIndex < 0 || dpiIndex >= kBidirReviseDpiCount || speedIndex < 0
        || speedIndex >= kBidirReviseSpeedCount)
        return 0;
    QReadLocker locker(&m_lock);
    return m_fields.BidirRevise[static_cast<size_t>(dpiIndex * kBidirReviseSpeedCount + speedIndex)];
}

bool PrinterSettingStore::set_BidirRevise(int dpiIndex, int speedIndex, int value)
{
    if (dpiIndex < 0 || dpiIndex >= kBidirReviseDpiCount || speedIndex < 0
        || speedIndex >= kBidirReviseSpeedCount)
        return false;
    // Uses the same section and key layout that loadBidirRevise reads, so the file round-trips.
    return setField(
        &m_fields.BidirRevise[static_cast<size_t>(dpiIndex * kBidirReviseSpeedCount + speedIndex)], value,
        indexedName(QStringLiteral("BidirReviseDpi"), dpiIndex),
        indexedName(QStringLiteral("SpdRevise"), speedIndex));
}

// Read under the lock as well: a reload may replace the list at any time.
int PrinterSettingStore::get_resolutionXDPI(int index) const
{
    // An index outside the list gives -1, as does the Y getter below.
    QReadLocker locker(&m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_fields.Resolutions.size())
        return -1;
    return m_fields.Resolutions[static_cast<size_t>(index)].x;
}

int PrinterSettingStore::get_resolutionYDPI(int index) const
{
    QReadLocker locker(&m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_fields.Resolutions.size())
        return -1;
    return m_fields.Resolutions[static_cast<size_t>(index)].y;
}

LayerSettingRecord PrinterSettingStore::get_LayerSetting(int index) const
{
    // An index outside the list gives a default-constructed record.
    QReadLocker locker(&m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_fields.LayerSettings.size())
        return LayerSettingRecord();
    return m_fields.LayerSettings[static_cast<size_t>(index)];
}

bool PrinterSettingStore::set_LayerSetting(int index, const LayerSettingRecord &record)
{
    std::shared_ptr<IniFile> ini;
    {
        QWriteLocker locker(&m_lock);
        // layerNum has a setter of its own, so the list may be shorter.
        if (index < 0 || index >= m_fields.layerNum
            || static_cast<size_t>(index) >= m_fields.LayerSettings.size())
            return false;
        // The whole record is replaced in memory before any key is written, so a failed write
        // leaves memory and file apart.
        m_fields.LayerSettings[static_cast<size_t>(index)] = record;
        ini = m_ini;
    }
    if (!ini)
        return false;
    // The file is written outside the lock, like setField.
    return writeLayerKeys(ini.get(), index, record);
}

// Writes the record's keys in its order and stops at the first failure.
bool PrinterSettingStore::writeLayerKeys(IniFile *ini, int index, const LayerSettingRecord &r)
{
    // The offset is widened to double. nEnableLine passes through qint16, so values above 32767
    // are written negative, e.g. 65535 as -1.
    const QString s = layerSection(index);
    auto w = [ini, &s](const char *key, int value) { return writeKey(ini, s, QLatin1String(key), value); };
    return w("curYinterleaveNum", r.curYinterleaveNum) && w("YContinueHead", r.YContinueHead)
        && w("curLayerType", r.curLayerType)
        && writeKey(ini, s, QStringLiteral("layerYOffset"), static_cast<double>(r.layerYOffset))
        && w("subLayerNum", r.subLayerNum) && w("printColor", static_cast<int>(r.printColor))
        && w("nlayersource", r.nlayersource) && w("ndataSource", r.ndataSource) && w("columnNum", r.columnNum)
        && w("EnableColumn", r.EnableColumn) && w("nEnableLine", static_cast<qint16>(r.nEnableLine));
}

// CalibrationPrintType and RuntimeFlag live only in memory and are never written to the file.
// Their setters always return true, and reset or a failed reload clears them.
bool PrinterSettingStore::set_CalibrationPrintType(int type)
{
    QWriteLocker locker(&m_lock);
    m_fields.CalibrationPrintType = type;
    return true;
}

int PrinterSettingStore::get_CalibrationPrintType() const
{
    QReadLocker locker(&m_lock);
    return m_fields.CalibrationPrintType;
}

bool PrinterSettingStore::set_RuntimeFlag(bool fileprint)
{
    QWriteLocker locker(&m_lock);
    m_fields.RuntimeFlag = fileprint;
    return true;
}

bool PrinterSettingStore::get_RuntimeFlag() const
{
    QReadLocker locker(&m_lock);
    return m_fields.RuntimeFlag;
}
