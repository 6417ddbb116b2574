/*
 * The automation runtime: the value types that cross the automation boundary (HRESULT, GUID,
 * UTF-16 BSTR, VARIANT), their memory rules, one coercion table between value kinds and the
 * calling thread's error information. Plain C11 (and C++20) with C exports only, so that any
 * client, from C, C++ or a foreign-function layer, sees one binary shape.
 *
 * Memory rules: a BSTR is allocated by this runtime and freed with VtaSysFreeString; a null BSTR
 * is the empty text. A VARIANT owns what it holds by value (a BSTR, one interface reference, one
 * record) and releases it in VtaVariantClear; a by-reference VARIANT points at its caller's
 * storage and owns nothing.
 */
#ifndef VANTELO_AUTOMATION_RUNTIME_H
#define VANTELO_AUTOMATION_RUNTIME_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(VANTELO_AUTOMATION_BUILDING)
#define VTA_API __attribute__((visibility("default")))
#else
#define VTA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Scalar types ------------------------------------------------------------------------- */

typedef int32_t HRESULT;
typedef int32_t SCODE;
typedef char16_t OLECHAR;
typedef OLECHAR* BSTR;
typedef uint16_t VARTYPE;
typedef int16_t VARIANT_BOOL;
/* Days since 30 December 1899; the fraction is the time of day, counted away from zero for days
 * before that date (-1.25 is 29 December 1899, 06:00). */
typedef double DATE;
typedef int32_t DISPID;
typedef uint32_t LCID;

#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

/* ---- Results ------------------------------------------------------------------------------ */

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001u)
#define E_NOINTERFACE ((HRESULT)0x80004002u)
#define E_POINTER ((HRESULT)0x80004003u)
#define E_ABORT ((HRESULT)0x80004004u)
#define E_PENDING ((HRESULT)0x8000000Au)
#define E_FAIL ((HRESULT)0x80004005u)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFu)
#define E_OUTOFMEMORY ((HRESULT)0x8007000Eu)
#define E_INVALIDARG ((HRESULT)0x80070057u)
#define RPC_E_DISCONNECTED ((HRESULT)0x80010108u)
#define DISP_E_UNKNOWNINTERFACE ((HRESULT)0x80020001u)
#define DISP_E_MEMBERNOTFOUND ((HRESULT)0x80020003u)
#define DISP_E_PARAMNOTFOUND ((HRESULT)0x80020004u)
#define DISP_E_TYPEMISMATCH ((HRESULT)0x80020005u)
#define DISP_E_UNKNOWNNAME ((HRESULT)0x80020006u)
#define DISP_E_NONAMEDARGS ((HRESULT)0x80020007u)
#define DISP_E_BADVARTYPE ((HRESULT)0x80020008u)
#define DISP_E_EXCEPTION ((HRESULT)0x80020009u)
#define DISP_E_OVERFLOW ((HRESULT)0x8002000Au)
#define DISP_E_BADINDEX ((HRESULT)0x8002000Bu)
#define DISP_E_BADPARAMCOUNT ((HRESULT)0x8002000Eu)
#define DISP_E_PARAMNOTOPTIONAL ((HRESULT)0x8002000Fu)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110u)
#define CLASS_E_CLASSNOTAVAILABLE ((HRESULT)0x80040111u)
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154u)
#define CO_E_CLASSSTRING ((HRESULT)0x800401F3u)
#define CO_E_DLLNOTFOUND ((HRESULT)0x800401F8u)
#define CO_E_ERRORINDLL ((HRESULT)0x800401F9u)
/* The result of a member ended by the engine's silent abort: not an error to show. */
#define VTA_E_SILENTABORT ((HRESULT)0xA0004004u)

/* ---- GUIDs -------------------------------------------------------------------------------- */

typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;

VTA_API extern const IID IID_IUnknown;   /* {00000000-0000-0000-C000-000000000046} */
VTA_API extern const IID IID_IDispatch;  /* {00020400-0000-0000-C000-000000000046} */
VTA_API extern const IID IID_IRecordInfo; /* this runtime's own record-information interface */
VTA_API extern const GUID GUID_NULL;

/* Non-zero when both GUIDs are equal. */
VTA_API int VtaIsEqualGUID(const GUID* a, const GUID* b);
/* Writes "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper case, 38 characters and a null) into
 * text, which holds at least 39 characters. */
VTA_API void VtaGuidToText(const GUID* guid, char* text);
/* Reads the form above, braces optional, either case; E_INVALIDARG for anything else. */
VTA_API HRESULT VtaGuidFromText(const char* text, GUID* guid);

/* ---- Interfaces --------------------------------------------------------------------------- */

typedef struct IUnknown IUnknown;
typedef struct IDispatch IDispatch;
typedef struct IRecordInfo IRecordInfo;
typedef struct VARIANT VARIANT;

typedef struct IUnknownVtbl {
  HRESULT (*QueryInterface)(IUnknown* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IUnknown* self);
  uint32_t (*Release)(IUnknown* self);
} IUnknownVtbl;
struct IUnknown {
  const IUnknownVtbl* lpVtbl;
};

typedef struct DISPPARAMS {
  VARIANT* rgvarg;           /* arguments in reverse order */
  DISPID* rgdispidNamedArgs; /* DISPID_PROPERTYPUT for a property write */
  uint32_t cArgs;
  uint32_t cNamedArgs;
} DISPPARAMS;

typedef struct EXCEPINFO {
  uint16_t wCode;
  uint16_t wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  uint32_t dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(struct EXCEPINFO*);
  SCODE scode;
} EXCEPINFO;

#define DISPID_UNKNOWN ((DISPID)-1)
#define DISPID_VALUE ((DISPID)0)
#define DISPID_PROPERTYPUT ((DISPID)-3)
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4

typedef struct IDispatchVtbl {
  HRESULT (*QueryInterface)(IDispatch* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IDispatch* self);
  uint32_t (*Release)(IDispatch* self);
  HRESULT (*GetTypeInfoCount)(IDispatch* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IDispatch* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IDispatch* self, const IID* reserved, OLECHAR** names, uint32_t count,
                           LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IDispatch* self, DISPID member, const IID* reserved, LCID locale,
                    uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                    uint32_t* argumentError);
} IDispatchVtbl;
struct IDispatch {
  const IDispatchVtbl* lpVtbl;
};

/* What a server library hands out for one class: it makes the class's objects. */
typedef struct IClassFactory IClassFactory;
typedef struct IClassFactoryVtbl {
  HRESULT (*QueryInterface)(IClassFactory* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IClassFactory* self);
  uint32_t (*Release)(IClassFactory* self);
  /* A new object, asked for as iid; outer is the aggregating object (null for none). */
  HRESULT (*CreateInstance)(IClassFactory* self, IUnknown* outer, const IID* iid, void** object);
  /* Non-zero keeps the library loaded until the matching zero call. */
  HRESULT (*LockServer)(IClassFactory* self, int lock);
} IClassFactoryVtbl;
struct IClassFactory {
  const IClassFactoryVtbl* lpVtbl;
};
VTA_API extern const IID IID_IClassFactory; /* {00000001-0000-0000-C000-000000000046} */

/* Describes the layout of one record kind, so that a VARIANT can copy and free a record it holds
 * without knowing its type. */
typedef struct IRecordInfoVtbl {
  HRESULT (*QueryInterface)(IRecordInfo* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IRecordInfo* self);
  uint32_t (*Release)(IRecordInfo* self);
  /* A new zero-filled record (null when out of memory). */
  void* (*RecordCreate)(IRecordInfo* self);
  /* Frees what the record holds and the record itself; null is accepted. */
  HRESULT (*RecordDestroy)(IRecordInfo* self, void* record);
  /* Frees what the record holds and leaves it zero-filled. */
  HRESULT (*RecordClear)(IRecordInfo* self, void* record);
  /* Clears target, then copies source's fields into it (deep copy). */
  HRESULT (*RecordCopy)(IRecordInfo* self, const void* source, void* target);
  HRESULT (*GetGuid)(IRecordInfo* self, GUID* guid);
  HRESULT (*GetSize)(IRecordInfo* self, uint32_t* size);
  /* The record kind's name as a new BSTR. */
  HRESULT (*GetName)(IRecordInfo* self, BSTR* name);
  HRESULT (*GetFieldCount)(IRecordInfo* self, uint32_t* count);
  /* The name of the field at a 0-based index as a new BSTR; DISP_E_BADINDEX past the end. */
  HRESULT (*GetFieldName)(IRecordInfo* self, uint32_t index, BSTR* name);
} IRecordInfoVtbl;
struct IRecordInfo {
  const IRecordInfoVtbl* lpVtbl;
};

/* Record information for a record made only of text fields: the record is an array of
 * fieldCount BSTRs in field order. The names are UTF-8. The result holds one reference. */
VTA_API HRESULT VtaCreateTextRecordInfo(const GUID* guid, const char* name, uint32_t fieldCount,
                                        const char* const* fieldNames, IRecordInfo** result);

/* ---- BSTR --------------------------------------------------------------------------------- */

/* A BSTR points at UTF-16 text preceded by its length in bytes (32 bits) and followed by a null
 * character. Allocation failure gives null. */
VTA_API BSTR VtaSysAllocString(const OLECHAR* text);
VTA_API BSTR VtaSysAllocStringLen(const OLECHAR* text, uint32_t length);
/* Byte length may be odd; text may be null (zero-filled content). */
VTA_API BSTR VtaSysAllocStringByteLen(const char* bytes, uint32_t byteLength);
VTA_API void VtaSysFreeString(BSTR text);
/* Length in UTF-16 units (an odd byte length rounds down); 0 for null. */
VTA_API uint32_t VtaSysStringLen(BSTR text);
VTA_API uint32_t VtaSysStringByteLen(BSTR text);

/* UTF-8 to a new BSTR. Invalid UTF-8 sequences become U+FFFD each. E_POINTER for a null result
 * pointer or null text with a non-zero length, E_OUTOFMEMORY past the size limit. */
VTA_API HRESULT VtaBstrFromUtf8(const char* text, size_t length, BSTR* result);
/* A BSTR (null = empty) to new null-terminated UTF-8 freed with VtaUtf8Free; its length, without
 * the null, in *length when length is not null. A surrogate without its pair and a trailing odd
 * byte become U+FFFD. */
VTA_API HRESULT VtaBstrToUtf8(BSTR text, char** result, size_t* length);
VTA_API void VtaUtf8Free(char* text);

/* ---- VARIANT ------------------------------------------------------------------------------ */

enum VARENUM {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_RECORD = 36,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF
};

struct VARIANT {
  VARTYPE vt;
  uint16_t wReserved1;
  uint16_t wReserved2;
  uint16_t wReserved3;
  union {
    int64_t llVal;
    uint64_t ullVal;
    int32_t lVal;
    uint32_t ulVal;
    int32_t intVal;
    uint32_t uintVal;
    int16_t iVal;
    uint16_t uiVal;
    int8_t cVal;
    uint8_t bVal;
    float fltVal;
    double dblVal;
    DATE date;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    int64_t* pllVal;
    uint64_t* pullVal;
    int32_t* plVal;
    uint32_t* pulVal;
    int32_t* pintVal;
    uint32_t* puintVal;
    int16_t* piVal;
    uint16_t* puiVal;
    int8_t* pcVal;
    uint8_t* pbVal;
    float* pfltVal;
    double* pdblVal;
    DATE* pdate;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    VARIANT* pvarVal;
    void* byref;
    struct {
      void* pvRecord;
      IRecordInfo* pRecInfo;
    } record;
  };
};
typedef VARIANT VARIANTARG;

/* The 24-byte shape that every client of a 64-bit build relies on. */
#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
#ifdef __cplusplus
static_assert(sizeof(VARIANT) == 24, "VARIANT is 24 bytes");
#else
_Static_assert(sizeof(VARIANT) == 24, "VARIANT is 24 bytes");
#endif
#endif

/* Sets VT_EMPTY. */
VTA_API void VtaVariantInit(VARIANT* value);
/* Releases what the value owns and sets VT_EMPTY. DISP_E_BADVARTYPE for a kind this runtime does
 * not know (arrays among them), leaving the value untouched; E_POINTER for null. */
VTA_API HRESULT VtaVariantClear(VARIANT* value);
/* Clears target, then makes it an independent copy of source (a new BSTR of the same bytes, one
 * more interface reference, a new record). A by-reference source is copied as the same
 * reference. */
VTA_API HRESULT VtaVariantCopy(VARIANT* target, const VARIANT* source);
/* Converts source (read through a by-reference form) into kind vt and stores the result in
 * target, which may be source itself. Fails with DISP_E_TYPEMISMATCH for a conversion that has no
 * meaning (NULL to anything but NULL or EMPTY, unparsable text), DISP_E_OVERFLOW for a value out
 * of the target's range (dates outside the years 100 to 9999 included), DISP_E_BADVARTYPE for an
 * unknown or array kind; on failure target is left as it was. Texts are read and written in the
 * invariant form: '.' as the decimal separator, "True"/"False", dates as YYYY-MM-DD[ HH:MM:SS]. */
VTA_API HRESULT VtaVariantChangeType(VARIANT* target, const VARIANT* source, uint16_t flags,
                                     VARTYPE vt);
/* Stores value, converted to the pointed kind, through the by-reference VARIANT target (an out
 * parameter): what the pointed storage held before is released. E_INVALIDARG when target is not
 * by-reference, E_POINTER when its pointer is null. */
VTA_API HRESULT VtaVariantStoreByRef(const VARIANT* target, const VARIANT* value);

/* ---- Late binding ------------------------------------------------------------------------- */

/* Calls one member with its arguments already converted: arguments[i] is the i-th declared
 * parameter, an in parameter holding a value of its declared kind, an out parameter an empty
 * value of its kind (vt set, payload zero) that the invoker fills; result likewise holds an empty
 * value of the result kind. A failure code leaves the error information on the thread. */
typedef HRESULT (*VtaInvoker)(void* self, VARIANT* arguments, VARIANT* result);

typedef struct VtaDispatchMember {
  const char* name;          /* ASCII, matched without regard to case */
  DISPID dispid;
  uint16_t kind;             /* DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT */
  uint16_t parameterCount;
  const VARTYPE* parameters; /* declared kinds; VT_BYREF marks an out parameter; VT_VARIANT any */
  VARTYPE result;            /* VT_EMPTY for none */
  VtaInvoker invoke;
} VtaDispatchMember;

/* Every member an interface answers by name and DISPID, its bases' included; sorted by DISPID a
 * table is searched faster (the generator sorts its tables), in any other order it still works. */
typedef struct VtaDispatchTable {
  const VtaDispatchMember* members;
  uint32_t count;
} VtaDispatchTable;

/* Resolves names[0] to its member's DISPID (without regard to case). Further names would be
 * named arguments, which members do not take: they get DISPID_UNKNOWN and DISP_E_UNKNOWNNAME. */
VTA_API HRESULT VtaDispatchGetIDsOfNames(const VtaDispatchTable* table, OLECHAR** names, uint32_t count,
                                         DISPID* dispids);
/* Calls the member dispid: DISPATCH_METHOD and DISPATCH_PROPERTYGET (either or both) reach a
 * method or a property read, DISPATCH_PROPERTYPUT a property write (its one named argument, if
 * any, DISPID_PROPERTYPUT). Arguments arrive in reverse order and are converted by the coercion
 * table; their count must be exact; an out parameter takes a by-reference argument and is stored
 * back after success. Failures: DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT, DISP_E_NONAMEDARGS,
 * a conversion's code with *argumentError the index in rgvarg, and DISP_E_EXCEPTION when the
 * member fails, with exception filled (and the thread's error information taken) when given. */
VTA_API HRESULT VtaDispatchInvoke(const VtaDispatchTable* table, void* self, DISPID dispid, uint16_t flags,
                                  DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                  uint32_t* argumentError);
/* Frees the texts of an EXCEPINFO and zeroes it. */
VTA_API void VtaExcepInfoClear(EXCEPINFO* exception);

/* ---- Process-wide state of the automation objects ---------------------------------------- */

/* The one automation lock: every member of every automation object runs under it, so that calls
 * from any thread are serialised. Recursive: a member may call another. */
VTA_API void VtaAutomationLock(void);
VTA_API void VtaAutomationUnlock(void);
/* The count of live automation objects (and held factory locks): a library may be unloaded only
 * when it is zero. Each call returns the count after the change. */
VTA_API uint32_t VtaObjectCreated(void);
VTA_API uint32_t VtaObjectDestroyed(void);
VTA_API uint32_t VtaLiveObjects(void);

/* ---- Creation by class --------------------------------------------------------------------- */

/* Server libraries are registered in the settings store, under "Software\Classes" of the current
 * user's hive and then of the machine's (the user's entry wins):
 *   <ProgID>\Clsid                         default: the CLSID in braces
 *   CLSID\{clsid}\InprocServer32          default: the absolute path of the library
 * A library is loaded once and never unloaded; it exports DllGetClassObject. On failure the
 * calling thread's error information names the ProgID or the library and says why. */

/* The CLSID registered for a ProgID (letter case ignored): CO_E_CLASSSTRING when none is. */
VTA_API HRESULT VtaCLSIDFromProgID(const char* progId, CLSID* clsid);
/* A new object of a registered class, asked for as iid: REGDB_E_CLASSNOTREG for a class without
 * a library, CO_E_DLLNOTFOUND when the library cannot be loaded, CO_E_ERRORINDLL when it lacks
 * DllGetClassObject, else what the library's factory answers. */
VTA_API HRESULT VtaCoCreateInstance(const CLSID* clsid, const IID* iid, void** object);
/* Both: a new object of the class a ProgID names. */
VTA_API HRESULT VtaCreateObject(const char* progId, const IID* iid, void** object);

/* ---- Error information -------------------------------------------------------------------- */

/* What the last failed member on this thread said about its failure. */
typedef struct VtaErrorInfo {
  GUID guid;        /* the IID of the interface that failed */
  BSTR source;      /* the ProgID of the failing object */
  BSTR description; /* the message */
  uint32_t helpContext;
} VtaErrorInfo;

/* Replaces the calling thread's error information with copies of the given texts (null texts are
 * empty; a null guid is GUID_NULL). */
VTA_API HRESULT VtaSetErrorInfo(const GUID* guid, const OLECHAR* source, const OLECHAR* description,
                                uint32_t helpContext);
/* The same from UTF-8 texts. */
VTA_API HRESULT VtaSetErrorInfoUtf8(const GUID* guid, const char* source, const char* description,
                                    uint32_t helpContext);
/* Moves the calling thread's error information into info (the caller frees it with
 * VtaErrorInfoFree) and clears it: S_OK, or S_FALSE with info zeroed when there is none. */
VTA_API HRESULT VtaGetErrorInfo(VtaErrorInfo* info);
VTA_API void VtaClearErrorInfo(void);
/* Frees the texts of info and zeroes it. */
VTA_API void VtaErrorInfoFree(VtaErrorInfo* info);

#ifdef __cplusplus
}
#endif

#endif
