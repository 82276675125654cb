// The driver interface exported by the virtual printer: each call forwards to
// the one VirtualPrinter. No exception may cross into the caller, so every
// call answers its failure value if anything inside throws.

#include "DriverApi.h"
#include "VirtualPrinter.h"

#include <type_traits>

#if defined(_WIN32)
// On Windows the exports get C linkage and are marked for export from the DLL, so their names stay
// unmangled; elsewhere they get C linkage and default visibility, so they stay visible even if the
// library is built with hidden visibility by default.
#define KDV_EXPORT extern "C" __declspec(dllexport)
#else
#define KDV_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// Runs the call and returns its value converted to Result. An exception of any type is caught and
// replaced by the failure value, so the noexcept never reaches std::terminate. Result is deduced
// from the failure argument alone, so exports whose type is not int name it explicitly.
template <typename Result, typename Call> Result guarded(Result failure, Call call) noexcept
{
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

// The same guard for calls without a result: an exception is dropped, and the caller sees an
// ordinary return.
template <typename Call> void guardedVoid(Call call) noexcept
{
    try {
        call();
    } catch (...) {
    }
}

// Every export reaches the object through this one accessor, so all calls act on the same
// VirtualPrinter instance.
VirtualPrinter &board()
{
    return VirtualPrinter::instance();
}

} // namespace

KDV_EXPORT int KDV_DRIVER_CALL Printer_IsOpen(void)
{
    // 0 answers "not open", both when the printer reports so and when the check throws.
    return guarded(0, [] { return board().isOpen(); });
}

KDV_EXPORT kdv_handle_t KDV_DRIVER_CALL Printer_Open(void)
{
    // The handle type is named explicitly. With a plain 0, Result would be deduced as int, and the
    // handle from open() would be converted to int. A failure gives handle 0.
    return guarded<kdv_handle_t>(0, [] { return board().open(); });
}

KDV_EXPORT int KDV_DRIVER_CALL Printer_Send(kdv_handle_t handle, const unsigned char *data, int length)
{
    // [&] captures the parameters by reference; the lambda runs inside this call, so the
    // references stay valid. 0 is the failure value.
    return guarded(0, [&] { return board().send(handle, data, length); });
}

// Close has no way to report failure; an exception inside it is dropped silently.
KDV_EXPORT void KDV_DRIVER_CALL Printer_Close(kdv_handle_t handle)
{
    guardedVoid([&] { board().close(handle); });
}

KDV_EXPORT void KDV_DRIVER_CALL Printer_Abort(void)
{
    guardedVoid([] { board().abort(); });
}

KDV_EXPORT void KDV_DRIVER_CALL Printer_PauseOrResume(void)
{
    guardedVoid([] { board().pauseOrResume(); });
}

KDV_EXPORT void KDV_DRIVER_CALL SetLanguage(int language)
{
    guardedVoid([&] { board().setLanguage(language); });
}

KDV_EXPORT void KDV_DRIVER_CALL SetPrinterSetting_API(const unsigned char *block)
{
    guardedVoid([&] { board().setPrinterSetting(block); });
}

KDV_EXPORT void KDV_DRIVER_CALL GetPrinterSetting_API(unsigned char *block)
{
    guardedVoid([&] { board().getPrinterSetting(block); });
}

KDV_EXPORT void KDV_DRIVER_CALL SetSJobSetting(const unsigned char *block)
{
    guardedVoid([&] { board().setJobSetting(block); });
}

KDV_EXPORT int KDV_DRIVER_CALL SetSeviceSetting(const unsigned char *block)
{
    return guarded(0, [&] { return board().setServiceSetting(block); });
}

KDV_EXPORT int KDV_DRIVER_CALL SendCalibrateCmd(int code, int mode, const unsigned char *block)
{
    return guarded(0, [&] { return board().sendCalibrateCmd(code, mode, block); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetBoardStatus(void)
{
    // Status and error use -1 as their failure value rather than 0, so a call that throws stays
    // distinguishable from a status of 0.
    return guarded(-1, [] { return board().boardStatus(); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetBoardError(void)
{
    return guarded(-1, [] { return board().boardError(); });
}

KDV_EXPORT int KDV_DRIVER_CALL MoveCmd(int direction, int pulses, int speed)
{
    return guarded(0, [&] { return board().moveCmd(direction, pulses, speed); });
}

KDV_EXPORT int KDV_DRIVER_CALL SendJetCommand(int command, int argument)
{
    return guarded(0, [&] { return board().sendJetCommand(command, argument); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetRealTimeInfo2(unsigned char *buffer, int *count, int mask)
{
    return guarded(0, [&] { return board().getRealTimeInfo(buffer, count, mask); });
}

KDV_EXPORT int KDV_DRIVER_CALL SetRealTimeInfo2(const unsigned char *buffer, int count, int mask)
{
    return guarded(0, [&] { return board().setRealTimeInfo(buffer, count, mask); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetRowNum(void)
{
    return guarded(0, [] { return board().rowNum(); });
}

KDV_EXPORT kdv_mask_t KDV_DRIVER_CALL GetRowColor(int row)
{
    // Like the handle, the mask type is named explicitly so that the mask is not deduced as int.
    return guarded<kdv_mask_t>(0, [&] { return board().rowColor(row); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetBoardSetting(unsigned char *block)
{
    // Uses -1 for failure, like the status calls.
    return guarded(-1, [&] { return board().getBoardSetting(block); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetBoardData(int index, unsigned char *buffer, int length)
{
    return guarded(0, [&] { return board().getBoardData(index, buffer, length); });
}

KDV_EXPORT int KDV_DRIVER_CALL SetBoardData(int index, const unsigned char *buffer, int length)
{
    return guarded(0, [&] { return board().setBoardData(index, buffer, length); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetUVStatus(int *status)
{
    return guarded(0, [&] { return board().getUVStatus(status); });
}

KDV_EXPORT int KDV_DRIVER_CALL SetUVStatus(int status)
{
    return guarded(0, [&] { return board().setUVStatus(status); });
}

KDV_EXPORT int KDV_DRIVER_CALL GetStepReviseValue(
    float adjust, int pass, const unsigned char *block, bool standard)
{
    return guarded(0, [&] { return board().stepReviseValue(adjust, pass, block, standard); });
}

KDV_EXPORT void KDV_DRIVER_CALL SetNotifyCallback(kdv_notify_callback callback, void *context)
{
    // If storing the callback throws, the caller cannot tell that it was not stored.
    guardedVoid([&] { board().setNotifyCallback(callback, context); });
}

KDV_EXPORT const char *KDV_DRIVER_CALL KDVexlor_VirtualPrinterIdentity(void)
{
    // Returns a string literal, which has static storage, so the pointer stays valid after the
    // call; nothing here can throw, so it needs no guard.
    return "KDVexlor virtual printer: simulated printer board, no hardware attached";
}

// Fails the build if this export's pointer type differs from KDVexlor_VirtualPrinterIdentity_fn as
// declared in DriverApi.h.
static_assert(
    std::is_same<decltype(&::KDVexlor_VirtualPrinterIdentity), KDVexlor_VirtualPrinterIdentity_fn>::value,
    "the identity call differs from DriverApi.h");

// Every export must have exactly the prototype the program resolves.
#define KDV_CHECK_PROTOTYPE(ret, name, params, args, failure)                                                \
    static_assert(std::is_same<decltype(&::name), name##_fn>::value, #name " differs from DriverApi.h");
// KDV_DRIVER_CALLS applies KDV_CHECK_PROTOTYPE to each call it lists. Each use becomes a
// static_assert that compares the type of the export's address with the matching name_fn type, so
// any mismatch in parameters, return type or calling convention stops compilation.
KDV_DRIVER_CALLS(KDV_CHECK_PROTOTYPE)
#undef KDV_CHECK_PROTOTYPE
