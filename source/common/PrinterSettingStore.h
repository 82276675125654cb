#pragma once

#include "SettingsCatalogue.h"

#include <QReadWriteLock>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class IniFile;

// One ink layer of the printer mode, in the byte layout the printer driver
// takes it in (little-endian, 60 bytes, unnamed bytes zero).
struct LayerSettingRecord
{
    quint8 curYinterleaveNum = 0;
    quint8 YContinueHead = 0;
    quint8 curLayerType = 0;
    quint8 reserved3 = 0;
    float layerYOffset = 0.0f;
    quint16 subLayerNum = 0;
    quint8 reserved10[2] = {};
    quint32 printColor = 0;
    quint8 reserved16[28] = {};
    quint16 nlayersource = 0;
    quint8 ndataSource = 0;
    quint8 reserved47[9] = {};
    quint8 columnNum = 0;
    quint8 EnableColumn = 0;
    quint16 nEnableLine = 0;
};
static_assert(sizeof(LayerSettingRecord) == 60, "the driver expects 60-byte layer records");
static_assert(offsetof(LayerSettingRecord, layerYOffset) == 4
        && offsetof(LayerSettingRecord, subLayerNum) == 8 && offsetof(LayerSettingRecord, printColor) == 12
        && offsetof(LayerSettingRecord, nlayersource) == 44 && offsetof(LayerSettingRecord, ndataSource) == 46
        && offsetof(LayerSettingRecord, columnNum) == 56 && offsetof(LayerSettingRecord, nEnableLine) == 58,
    "layer record layout");

// Every printer parameter of the current printer model, loaded from the
// model's settings file and written back key by key as it changes.
//
// One reference-counted instance per printer index (0 or 1), shared by all
// threads: fetch it with getInstance() and give it back with release(). A
// holder that re-initialises calls getInstanceForModel(), which reloads in
// place when the printer id changed and adds no reference.
//
// Getters copy a value under the read lock. A setter stores the value under
// the write lock, then rewrites its key line in the file and returns whether
// that write succeeded; memory changes even when the file has no such line.
// Indexed accessors return 0 / false (the resolution getters -1) for an index
// outside their array and never touch memory beyond it.
class PrinterSettingStore
{
public:
    enum Error { NoError = 0, ErrorModelOrKey = 202, ErrorFile = 204 };

    struct Resolution
    {
        int x = 0;
        int y = 0;
    };

    // Null on failure, with 202 (printer id outside 0..250, printer index not
    // 0 or 1, a key missing or not a number) or 204 (settings file missing or
    // malformed) in *err. A fetch that creates the instance writes 0 on
    // success; one that finds it leaves *err unchanged.
    static PrinterSettingStore *getInstance(int *err, int printerIndex);
    static PrinterSettingStore *getInstanceForModel(int *err, int printerIndex);
    // Returns the new reference count; the last release destroys the instance.
    int release();

#define KDV_DECLARE_RW(name, type)                                                                           \
    KDV_SETTING_GET_##type get_##name() const;                                                               \
    bool set_##name(KDV_SETTING_SET_##type value);
#define KDV_DECLARE_RO(name, type) KDV_SETTING_GET_##type get_##name() const;
#define KDV_DECLARE_REF(name, type)                                                                          \
    KDV_SETTING_FIELD_##type *name##Ref();                                                                   \
    bool set_##name(KDV_SETTING_SET_##type value);
#define KDV_DECLARE_KEY(section, key, name, type, access) KDV_DECLARE_##access(name, type)
#define KDV_DECLARE_ARRAY_RW(name, type)                                                                     \
    KDV_SETTING_GET_##type get_##name(int index) const;                                                      \
    bool set_##name(int index, KDV_SETTING_SET_##type value);
#define KDV_DECLARE_ARRAY_RO(name, type) KDV_SETTING_GET_##type get_##name(int index) const;
#define KDV_DECLARE_ARRAY(section, key, name, count, type, access) KDV_DECLARE_ARRAY_##access(name, type)
#define KDV_DECLARE_ARRAY_PAIR(section, keyA, keyB, count, type)                                             \
    KDV_DECLARE_ARRAY_RW(keyA, type) KDV_DECLARE_ARRAY_RW(keyB, type)
#define KDV_DECLARE_STEP(name)

    KDV_SETTINGS_CATALOGUE(KDV_DECLARE_KEY, KDV_DECLARE_ARRAY, KDV_DECLARE_ARRAY_PAIR, KDV_DECLARE_STEP)

#undef KDV_DECLARE_RW
#undef KDV_DECLARE_RO
#undef KDV_DECLARE_REF
#undef KDV_DECLARE_KEY
#undef KDV_DECLARE_ARRAY_RW
#undef KDV_DECLARE_ARRAY_RO
#undef KDV_DECLARE_ARRAY
#undef KDV_DECLARE_ARRAY_PAIR
#undef KDV_DECLARE_STEP

    // SpdRevise<speedIndex> of section BidirReviseDpi<dpiIndex>.
    int get_BidirRevise(int dpiIndex, int speedIndex) const;
    bool set_BidirRevise(int dpiIndex, int speedIndex, int value);

    // The resolutions the printer offers (cntofres of them).
    int get_resolutionXDPI(int index) const;
    int get_resolutionYDPI(int index) const;

    // Ink layer records (layerNum of them). An index outside the list gives
    // a zeroed record; the setter then returns false and changes nothing.
    LayerSettingRecord get_LayerSetting(int index) const;
    bool set_LayerSetting(int index, const LayerSettingRecord &record);

    // Kept in memory only, never in the file.
    bool set_CalibrationPrintType(int type);
    int get_CalibrationPrintType() const;
    bool set_RuntimeFlag(bool fileprint);
    bool get_RuntimeFlag() const;

private:
    struct Fields
    {
#define KDV_FIELD_KEY(section, key, name, type, access) KDV_SETTING_FIELD_##type name = 0;
#define KDV_FIELD_ARRAY(section, key, name, count, type, access) std::vector<KDV_SETTING_FIELD_##type> name;
#define KDV_FIELD_ARRAY_PAIR(section, keyA, keyB, count, type)                                               \
    std::vector<KDV_SETTING_FIELD_##type> keyA;                                                              \
    std::vector<KDV_SETTING_FIELD_##type> keyB;
#define KDV_FIELD_STEP(name) KDV_FIELD_STEP_##name
#define KDV_FIELD_STEP_BidirRevise                                                                           \
    std::array<int, kBidirReviseDpiCount * kBidirReviseSpeedCount> BidirRevise {};
#define KDV_FIELD_STEP_LayerSettings std::vector<LayerSettingRecord> LayerSettings;
#define KDV_FIELD_STEP_Resolutions std::vector<Resolution> Resolutions;

        KDV_SETTINGS_CATALOGUE(KDV_FIELD_KEY, KDV_FIELD_ARRAY, KDV_FIELD_ARRAY_PAIR, KDV_FIELD_STEP)

#undef KDV_FIELD_KEY
#undef KDV_FIELD_ARRAY
#undef KDV_FIELD_ARRAY_PAIR
#undef KDV_FIELD_STEP
#undef KDV_FIELD_STEP_BidirRevise
#undef KDV_FIELD_STEP_LayerSettings
#undef KDV_FIELD_STEP_Resolutions

        int CalibrationPrintType = 0;
        bool RuntimeFlag = false;
    };

    explicit PrinterSettingStore(int slot);
    ~PrinterSettingStore();
    PrinterSettingStore(const PrinterSettingStore &) = delete;
    PrinterSettingStore &operator=(const PrinterSettingStore &) = delete;

    static PrinterSettingStore *createLocked(int *err, int printerIndex);
    PrinterSettingStore *reloadLocked(int *err);

    int open(int printerIndex);
    bool loadAll();
    void reset();

    bool readKey(const QString &section, const QString &key, int *value) const;
    bool readKey(const QString &section, const QString &key, quint8 *value) const;
    bool readKey(const QString &section, const QString &key, double *value) const;
    template <typename T>
    bool readArray(const QString &section, const QString &key, int count, std::vector<T> *values) const;
    template <typename T>
    bool readArrayPair(const QString &section, const QString &keyA, const QString &keyB, int count,
        std::vector<T> *a, std::vector<T> *b) const;
    bool loadBidirRevise();
    bool loadLayerSettings();
    bool loadResolutions();

    template <typename T, typename V>
    bool setField(T *field, V value, const QString &section, const QString &key);
    template <typename T, typename V>
    bool setElement(std::vector<T> *array, int index, V value, const QString &section, const QString &key);
    static bool writeKey(IniFile *ini, const QString &section, const QString &key, int value);
    static bool writeKey(IniFile *ini, const QString &section, const QString &key, double value);
    static bool writeLayerKeys(IniFile *ini, int index, const LayerSettingRecord &record);

    mutable QReadWriteLock m_lock;
    int m_refCount = 0;
    // Shared so that a setter finishing its file write outside the lock keeps
    // the file object alive across a concurrent reload.
    std::shared_ptr<IniFile> m_ini;
    int m_loadedForId = -1;
    int m_printerIndex = 0;
    const int m_slot; // the instance table entry, fixed at creation
    Fields m_fields;

    static PrinterSettingStore *s_instances[2];
};
