/* Generated from the Vantelo automation schema: edit the schema, not this file. */
#include "VanteloAutomation.h"

#include <string.h>

/* Records travel as VT_RECORD over text-record information made once per kind. */
static IRecordInfo* vta_record_info(IRecordInfo** cache, const GUID* guid, const char* name,
                                    uint32_t count, const char* const* fields) {
  IRecordInfo* info = __atomic_load_n(cache, __ATOMIC_ACQUIRE);
  IRecordInfo* expected = NULL;
  if (info != NULL) return info;
  if (FAILED(VtaCreateTextRecordInfo(guid, name, count, fields, &info))) return NULL;
  if (!__atomic_compare_exchange_n(cache, &expected, info, 0, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
    info->lpVtbl->Release(info); /* another thread made it first */
    return expected;
  }
  return info;
}

/* The record a member wrote, moved into a VT_RECORD result (its texts go with it). */
static HRESULT vta_record_result(IRecordInfo* info, BSTR* fields, uint32_t count, VARIANT* r) {
  void* record = info != NULL ? info->lpVtbl->RecordCreate(info) : NULL;
  uint32_t index;
  if (record == NULL) {
    for (index = 0; index < count; ++index) VtaSysFreeString(fields[index]);
    return E_OUTOFMEMORY;
  }
  memcpy(record, fields, count * sizeof(BSTR));
  info->lpVtbl->AddRef(info);
  r->vt = VT_RECORD;
  r->record.pvRecord = record;
  r->record.pRecInfo = info;
  return S_OK;
}

/* The record of a VT_RECORD argument, when it is of the declared kind. */
static HRESULT vta_record_argument(const VARIANT* given, const GUID* guid, const void** record) {
  GUID actual;
  IRecordInfo* info = given->record.pRecInfo;
  if (info == NULL || given->record.pvRecord == NULL || FAILED(info->lpVtbl->GetGuid(info, &actual)) ||
      !VtaIsEqualGUID(&actual, guid)) {
    return DISP_E_TYPEMISMATCH;
  }
  *record = given->record.pvRecord;
  return S_OK;
}

static IRecordInfo* vta_record_info_SQLSyntax(void) {
  static IRecordInfo* cache = NULL;
  static const char* const fields[] = {"LeftTextDelimiter", "RightTextDelimiter", "LeftDateDelimiter", "RightDateDelimiter", "DateSeparator", "DateFormat", "LeftNumericDelimiter", "RightNumericDelimiter", "LeftBooleanDelimiter", "RightBooleanDelimiter", "LeftTableDelimiter", "RightTableDelimiter", "LeftFieldDelimiter", "RightFieldDelimiter", "LeftOuterJoin", "RightOuterJoin", "FullOuterJoin", "DropTableParameter", "CreateTableParameter"};
  return vta_record_info(&cache, &GUID_SQLSyntax, "SQLSyntax", 19, fields);
}

static HRESULT vta_invoke_IConnectionList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IConnection**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnectionList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IConnectionList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IConnection**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnectionList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IConnectionList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IConnectionList_SaveModelList(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveModelList(object);
}
static HRESULT vta_invoke_IConnectionList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, a[1].boolVal, (IConnection**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnectionList_AddNew[] = {VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_IConnectionList_get_ModelByFullName(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  return object->lpVtbl->get_ModelByFullName(object, a[0].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnectionList_get_ModelByFullName[] = {VT_BSTR};
static HRESULT vta_invoke_IConnectionList_AddNewAndEditProperties(void* self, VARIANT* a, VARIANT* r) {
  IConnectionList* object = (IConnectionList*)self;
  (void)a;
  return object->lpVtbl->AddNewAndEditProperties(object, (IConnection**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IConnectionList[] = {
  {"ByName", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IConnectionList_get_ByName, VT_DISPATCH, vta_invoke_IConnectionList_get_ByName},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IConnectionList_get_ByIndex, VT_DISPATCH, vta_invoke_IConnectionList_get_ByIndex},
  {"AddNew", 203, DISPATCH_METHOD, 2, vta_parameters_IConnectionList_AddNew, VT_DISPATCH, vta_invoke_IConnectionList_AddNew},
  {"Count", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConnectionList_get_Count},
  {"SaveModelList", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnectionList_SaveModelList},
  {"ModelByFullName", 206, DISPATCH_PROPERTYGET, 1, vta_parameters_IConnectionList_get_ModelByFullName, VT_DISPATCH, vta_invoke_IConnectionList_get_ModelByFullName},
  {"AddNewAndEditProperties", 207, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IConnectionList_AddNewAndEditProperties},
};
const VtaDispatchTable VtaDispatch_IConnectionList = {vta_members_IConnectionList, 7};

static HRESULT vta_invoke_IConnection_get_ModelList(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_ModelList(object, (IModelList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConnection_get_IsFileConnection(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_IsFileConnection(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConnection_get_IsDW(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_IsDW(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConnection_Delete(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IConnection_AddModel(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  return object->lpVtbl->AddModel(object, a[0].bstrVal, (ModelType)a[1].lVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnection_AddModel[] = {VT_BSTR, VT_I4};
static HRESULT vta_invoke_IConnection_get_Database(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_Database(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_Database(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_Database(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_Database[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_TableNameList(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_TableNameList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConnection_Save(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static HRESULT vta_invoke_IConnection_get_VariableList(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_VariableList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConnection_get_IsSucceeded(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  return object->lpVtbl->get_IsSucceeded(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IConnection_get_IsSucceeded[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IConnection_get_HostName(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_HostName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_HostName(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_HostName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_HostName[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_User_Name(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_User_Name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_User_Name(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_User_Name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_User_Name[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_put_Password(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_Password(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_Password[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_Driver(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_Driver(object, (DriverType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConnection_put_Driver(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_Driver(object, (DriverType)a[0].lVal);
}
static const VARTYPE vta_parameters_IConnection_put_Driver[] = {VT_I4};
static HRESULT vta_invoke_IConnection_get_Params(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_Params(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_Params(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_Params(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_Params[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_SQLSyntax(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  SQLSyntax value;
  HRESULT hr;
  memset(&value, 0, sizeof value);
  (void)a;
  hr = object->lpVtbl->get_SQLSyntax(object, &value);
  if (FAILED(hr)) return hr;
  return vta_record_result(vta_record_info_SQLSyntax(), (BSTR*)&value, (uint32_t)(sizeof value / sizeof(BSTR)), r);
}
static HRESULT vta_invoke_IConnection_put_SQLSyntax(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  const void* record0 = NULL;
  const HRESULT given0 = vta_record_argument(&a[0], &GUID_SQLSyntax, &record0);
  if (FAILED(given0)) return given0;
  (void)r;
  return object->lpVtbl->put_SQLSyntax(object, (const SQLSyntax*)record0);
}
static const VARTYPE vta_parameters_IConnection_put_SQLSyntax[] = {VT_RECORD};
static HRESULT vta_invoke_IConnection_InitializeDefaultSQLSyntax(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->InitializeDefaultSQLSyntax(object);
}
static HRESULT vta_invoke_IConnection_InitializeDefaultParams(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->InitializeDefaultParams(object);
}
static HRESULT vta_invoke_IConnection_get_IsFieldWithAlias(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldWithAlias(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConnection_put_IsFieldWithAlias(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_IsFieldWithAlias(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConnection_put_IsFieldWithAlias[] = {VT_BOOL};
static HRESULT vta_invoke_IConnection_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_UpdateTableNameList(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->UpdateTableNameList(object);
}
static HRESULT vta_invoke_IConnection_get_name(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_name(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_AddModelDW(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  return object->lpVtbl->AddModelDW(object, a[0].bstrVal, a[1].bstrVal, (ModelType)a[2].lVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConnection_AddModelDW[] = {VT_BSTR, VT_BSTR, VT_I4};
static HRESULT vta_invoke_IConnection_get_IsNewComponentUniDAC(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_IsNewComponentUniDAC(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConnection_put_IsNewComponentUniDAC(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_IsNewComponentUniDAC(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConnection_put_IsNewComponentUniDAC[] = {VT_BOOL};
static HRESULT vta_invoke_IConnection_EditProperties(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->EditProperties(object);
}
static HRESULT vta_invoke_IConnection_get_CreateTableParameter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_CreateTableParameter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_CreateTableParameter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_CreateTableParameter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_CreateTableParameter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_DateFormat(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_DateFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_DateFormat(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_DateFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_DateFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_DateSeparator(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_DateSeparator(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_DateSeparator(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_DateSeparator(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_DateSeparator[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_DropTableParameter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_DropTableParameter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_DropTableParameter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_DropTableParameter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_DropTableParameter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_FullOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_FullOuterJoin(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_FullOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_FullOuterJoin(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_FullOuterJoin[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftBooleanDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftBooleanDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftBooleanDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftBooleanDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftBooleanDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftDateDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftDateDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftDateDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftDateDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftDateDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftFieldDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftFieldDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftFieldDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftFieldDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftFieldDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftNumericDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftNumericDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftNumericDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftNumericDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftNumericDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftOuterJoin(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftOuterJoin(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftOuterJoin[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftTableDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftTableDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftTableDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftTableDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftTableDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_LeftTextDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_LeftTextDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_LeftTextDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_LeftTextDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_LeftTextDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightBooleanDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightBooleanDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightBooleanDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightBooleanDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightBooleanDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightDateDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightDateDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightDateDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightDateDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightDateDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightNumericDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightNumericDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightNumericDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightNumericDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightNumericDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightTableDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightTableDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightTableDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightTableDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightTableDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightTextDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightTextDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightTextDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightTextDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightTextDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightFieldDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightFieldDelimiter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightFieldDelimiter(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightFieldDelimiter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightFieldDelimiter[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_get_RightOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->get_RightOuterJoin(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConnection_put_RightOuterJoin(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)r;
  return object->lpVtbl->put_RightOuterJoin(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConnection_put_RightOuterJoin[] = {VT_BSTR};
static HRESULT vta_invoke_IConnection_Test(void* self, VARIANT* a, VARIANT* r) {
  IConnection* object = (IConnection*)self;
  (void)a;
  return object->lpVtbl->Test(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_IConnection[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_name, VT_EMPTY, vta_invoke_IConnection_put_name},
  {"ModelList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConnection_get_ModelList},
  {"IsFileConnection", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConnection_get_IsFileConnection},
  {"IsDW", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConnection_get_IsDW},
  {"Delete", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_Delete},
  {"AddModel", 206, DISPATCH_METHOD, 2, vta_parameters_IConnection_AddModel, VT_DISPATCH, vta_invoke_IConnection_AddModel},
  {"SQLSyntax", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_RECORD, vta_invoke_IConnection_get_SQLSyntax},
  {"SQLSyntax", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_SQLSyntax, VT_EMPTY, vta_invoke_IConnection_put_SQLSyntax},
  {"InitializeDefaultSQLSyntax", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_InitializeDefaultSQLSyntax},
  {"InitializeDefaultParams", 209, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_InitializeDefaultParams},
  {"IsFieldWithAlias", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConnection_get_IsFieldWithAlias},
  {"IsFieldWithAlias", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_IsFieldWithAlias, VT_EMPTY, vta_invoke_IConnection_put_IsFieldWithAlias},
  {"Description", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_Description},
  {"Description", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_Description, VT_EMPTY, vta_invoke_IConnection_put_Description},
  {"UpdateTableNameList", 212, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_UpdateTableNameList},
  {"AddModelDW", 213, DISPATCH_METHOD, 3, vta_parameters_IConnection_AddModelDW, VT_DISPATCH, vta_invoke_IConnection_AddModelDW},
  {"Database", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_Database},
  {"Database", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_Database, VT_EMPTY, vta_invoke_IConnection_put_Database},
  {"TableNameList", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConnection_get_TableNameList},
  {"Save", 216, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_Save},
  {"VariableList", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConnection_get_VariableList},
  {"IsSucceeded", 218, DISPATCH_PROPERTYGET, 1, vta_parameters_IConnection_get_IsSucceeded, VT_BOOL, vta_invoke_IConnection_get_IsSucceeded},
  {"IsNewComponentUniDAC", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConnection_get_IsNewComponentUniDAC},
  {"IsNewComponentUniDAC", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_IsNewComponentUniDAC, VT_EMPTY, vta_invoke_IConnection_put_IsNewComponentUniDAC},
  {"HostName", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_HostName},
  {"HostName", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_HostName, VT_EMPTY, vta_invoke_IConnection_put_HostName},
  {"User_Name", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_User_Name},
  {"User_Name", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_User_Name, VT_EMPTY, vta_invoke_IConnection_put_User_Name},
  {"Password", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_Password, VT_EMPTY, vta_invoke_IConnection_put_Password},
  {"Driver", 223, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConnection_get_Driver},
  {"Driver", 223, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_Driver, VT_EMPTY, vta_invoke_IConnection_put_Driver},
  {"Params", 224, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_Params},
  {"Params", 224, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_Params, VT_EMPTY, vta_invoke_IConnection_put_Params},
  {"EditProperties", 225, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConnection_EditProperties},
  {"CreateTableParameter", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_CreateTableParameter},
  {"CreateTableParameter", 226, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_CreateTableParameter, VT_EMPTY, vta_invoke_IConnection_put_CreateTableParameter},
  {"DateFormat", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_DateFormat},
  {"DateFormat", 227, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_DateFormat, VT_EMPTY, vta_invoke_IConnection_put_DateFormat},
  {"DateSeparator", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_DateSeparator},
  {"DateSeparator", 228, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_DateSeparator, VT_EMPTY, vta_invoke_IConnection_put_DateSeparator},
  {"DropTableParameter", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_DropTableParameter},
  {"DropTableParameter", 229, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_DropTableParameter, VT_EMPTY, vta_invoke_IConnection_put_DropTableParameter},
  {"FullOuterJoin", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_FullOuterJoin},
  {"FullOuterJoin", 230, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_FullOuterJoin, VT_EMPTY, vta_invoke_IConnection_put_FullOuterJoin},
  {"LeftBooleanDelimiter", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftBooleanDelimiter},
  {"LeftBooleanDelimiter", 231, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftBooleanDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftBooleanDelimiter},
  {"LeftDateDelimiter", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftDateDelimiter},
  {"LeftDateDelimiter", 232, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftDateDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftDateDelimiter},
  {"LeftFieldDelimiter", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftFieldDelimiter},
  {"LeftFieldDelimiter", 233, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftFieldDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftFieldDelimiter},
  {"LeftNumericDelimiter", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftNumericDelimiter},
  {"LeftNumericDelimiter", 234, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftNumericDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftNumericDelimiter},
  {"LeftOuterJoin", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftOuterJoin},
  {"LeftOuterJoin", 235, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftOuterJoin, VT_EMPTY, vta_invoke_IConnection_put_LeftOuterJoin},
  {"LeftTableDelimiter", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftTableDelimiter},
  {"LeftTableDelimiter", 236, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftTableDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftTableDelimiter},
  {"LeftTextDelimiter", 237, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_LeftTextDelimiter},
  {"LeftTextDelimiter", 237, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_LeftTextDelimiter, VT_EMPTY, vta_invoke_IConnection_put_LeftTextDelimiter},
  {"RightBooleanDelimiter", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightBooleanDelimiter},
  {"RightBooleanDelimiter", 238, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightBooleanDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightBooleanDelimiter},
  {"RightDateDelimiter", 239, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightDateDelimiter},
  {"RightDateDelimiter", 239, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightDateDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightDateDelimiter},
  {"RightNumericDelimiter", 240, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightNumericDelimiter},
  {"RightNumericDelimiter", 240, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightNumericDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightNumericDelimiter},
  {"RightTableDelimiter", 241, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightTableDelimiter},
  {"RightTableDelimiter", 241, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightTableDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightTableDelimiter},
  {"RightTextDelimiter", 242, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightTextDelimiter},
  {"RightTextDelimiter", 242, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightTextDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightTextDelimiter},
  {"RightFieldDelimiter", 243, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightFieldDelimiter},
  {"RightFieldDelimiter", 243, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightFieldDelimiter, VT_EMPTY, vta_invoke_IConnection_put_RightFieldDelimiter},
  {"RightOuterJoin", 244, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConnection_get_RightOuterJoin},
  {"RightOuterJoin", 244, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConnection_put_RightOuterJoin, VT_EMPTY, vta_invoke_IConnection_put_RightOuterJoin},
  {"Test", 245, DISPATCH_METHOD, 0, NULL, VT_BSTR, vta_invoke_IConnection_Test},
};
const VtaDispatchTable VtaDispatch_IConnection = {vta_members_IConnection, 74};

static HRESULT vta_invoke_IUserList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IUser**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IUserList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IUserList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IUser**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IUserList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IUserList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IUserList_Save(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static HRESULT vta_invoke_IUserList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  (void)r;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, (IUser*)a[1].pdispVal, a[2].bstrVal, a[3].bstrVal);
}
static const VARTYPE vta_parameters_IUserList_AddNew[] = {VT_BSTR, VT_DISPATCH, VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IUserList_get_Admin(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  (void)a;
  return object->lpVtbl->get_Admin(object, (IUser**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUserList_IsPasswordValid(void* self, VARIANT* a, VARIANT* r) {
  IUserList* object = (IUserList*)self;
  return object->lpVtbl->IsPasswordValid(object, (IUser*)a[0].pdispVal, a[1].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IUserList_IsPasswordValid[] = {VT_DISPATCH, VT_BSTR};
static const VtaDispatchMember vta_members_IUserList[] = {
  {"AddNew", 201, DISPATCH_METHOD, 4, vta_parameters_IUserList_AddNew, VT_EMPTY, vta_invoke_IUserList_AddNew},
  {"ByName", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IUserList_get_ByName, VT_DISPATCH, vta_invoke_IUserList_get_ByName},
  {"ByIndex", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IUserList_get_ByIndex, VT_DISPATCH, vta_invoke_IUserList_get_ByIndex},
  {"Count", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IUserList_get_Count},
  {"Save", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IUserList_Save},
  {"Admin", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUserList_get_Admin},
  {"IsPasswordValid", 207, DISPATCH_METHOD, 2, vta_parameters_IUserList_IsPasswordValid, VT_BOOL, vta_invoke_IUserList_IsPasswordValid},
};
const VtaDispatchTable VtaDispatch_IUserList = {vta_members_IUserList, 7};

static HRESULT vta_invoke_IUser_get_name(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IUser_put_name(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IUser_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IUser_get_email(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_email(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IUser_put_email(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_email(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IUser_put_email[] = {VT_BSTR};
static HRESULT vta_invoke_IUser_put_Password(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_Password(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IUser_put_Password[] = {VT_BSTR};
static HRESULT vta_invoke_IUser_Delete(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IUser_get_ancestor(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_ancestor(object, (IUser**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsGroup(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsGroup[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsAdmin(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsAdmin(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_get_AuthorizedModelList(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_AuthorizedModelList(object, (IAuthorizedModelList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_ExcludeModel(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->ExcludeModel(object, (IModel*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IUser_ExcludeModel[] = {VT_DISPATCH};
static HRESULT vta_invoke_IUser_AddModel(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->AddModel(object, (IModel*)a[0].pdispVal, (IDistributedDirectory*)a[1].pdispVal);
}
static const VARTYPE vta_parameters_IUser_AddModel[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IUser_get_IsBuilderAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsBuilderAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsBuilderAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsBuilderAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsBuilderAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsViewerAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsViewerAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsViewerAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsViewerAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsViewerAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsMessengerAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsMessengerAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsMessengerAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsMessengerAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsMessengerAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsModelManagementAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsModelManagementAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsModelManagementAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsModelManagementAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsModelManagementAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsUserManagementAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsUserManagementAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsUserManagementAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsUserManagementAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsUserManagementAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsPasswordRulesAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsPasswordRulesAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsPasswordRulesAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsPasswordRulesAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsPasswordRulesAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsDataAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsDataAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsDataAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsDataAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsDataAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_CheckPassword(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  return object->lpVtbl->CheckPassword(object, a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IUser_CheckPassword[] = {VT_BSTR};
static HRESULT vta_invoke_IUser_get_DefaultLanguage(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_DefaultLanguage(object, (ILanguage**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_put_DefaultLanguage(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_DefaultLanguage(object, (ILanguage*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IUser_put_DefaultLanguage[] = {VT_DISPATCH};
static HRESULT vta_invoke_IUser_get_IsPageAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsPageAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsPageAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsPageAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsPageAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsCenterAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsCenterAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsCenterAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsCenterAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsCenterAuthorized[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_IsFromActiveDirectory(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsFromActiveDirectory(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsFromActiveDirectory(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsFromActiveDirectory(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsFromActiveDirectory[] = {VT_BOOL};
static HRESULT vta_invoke_IUser_get_Attributs(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_Attributs(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IUser_get_AdminGuid(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_AdminGuid(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IUser_get_IsViewerAnalysisAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)a;
  return object->lpVtbl->get_IsViewerAnalysisAuthorized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IUser_put_IsViewerAnalysisAuthorized(void* self, VARIANT* a, VARIANT* r) {
  IUser* object = (IUser*)self;
  (void)r;
  return object->lpVtbl->put_IsViewerAnalysisAuthorized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IUser_put_IsViewerAnalysisAuthorized[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IUser[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IUser_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_name, VT_EMPTY, vta_invoke_IUser_put_name},
  {"email", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IUser_get_email},
  {"email", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_email, VT_EMPTY, vta_invoke_IUser_put_email},
  {"Password", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_Password, VT_EMPTY, vta_invoke_IUser_put_Password},
  {"Delete", 204, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IUser_Delete},
  {"ancestor", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_ancestor},
  {"IsGroup", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsGroup},
  {"IsGroup", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsGroup, VT_EMPTY, vta_invoke_IUser_put_IsGroup},
  {"IsAdmin", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsAdmin},
  {"AuthorizedModelList", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_AuthorizedModelList},
  {"FilterGroupWhere", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_FilterGroupWhere},
  {"FilterGroupHaving", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_FilterGroupHaving},
  {"ExcludeModel", 211, DISPATCH_METHOD, 1, vta_parameters_IUser_ExcludeModel, VT_EMPTY, vta_invoke_IUser_ExcludeModel},
  {"AddModel", 212, DISPATCH_METHOD, 2, vta_parameters_IUser_AddModel, VT_EMPTY, vta_invoke_IUser_AddModel},
  {"IsBuilderAuthorized", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsBuilderAuthorized},
  {"IsBuilderAuthorized", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsBuilderAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsBuilderAuthorized},
  {"IsViewerAuthorized", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsViewerAuthorized},
  {"IsViewerAuthorized", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsViewerAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsViewerAuthorized},
  {"IsMessengerAuthorized", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsMessengerAuthorized},
  {"IsMessengerAuthorized", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsMessengerAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsMessengerAuthorized},
  {"IsUserManagementAuthorized", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsUserManagementAuthorized},
  {"IsUserManagementAuthorized", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsUserManagementAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsUserManagementAuthorized},
  {"IsModelManagementAuthorized", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsModelManagementAuthorized},
  {"IsModelManagementAuthorized", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsModelManagementAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsModelManagementAuthorized},
  {"IsPasswordRulesAuthorized", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsPasswordRulesAuthorized},
  {"IsPasswordRulesAuthorized", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsPasswordRulesAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsPasswordRulesAuthorized},
  {"IsDataAuthorized", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsDataAuthorized},
  {"IsDataAuthorized", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsDataAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsDataAuthorized},
  {"CheckPassword", 220, DISPATCH_METHOD, 1, vta_parameters_IUser_CheckPassword, VT_BOOL, vta_invoke_IUser_CheckPassword},
  {"DefaultLanguage", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_DefaultLanguage},
  {"DefaultLanguage", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_DefaultLanguage, VT_EMPTY, vta_invoke_IUser_put_DefaultLanguage},
  {"IsPageAuthorized", 222, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsPageAuthorized},
  {"IsPageAuthorized", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsPageAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsPageAuthorized},
  {"IsCenterAuthorized", 223, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsCenterAuthorized},
  {"IsCenterAuthorized", 223, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsCenterAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsCenterAuthorized},
  {"IsFromActiveDirectory", 224, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsFromActiveDirectory},
  {"IsFromActiveDirectory", 224, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsFromActiveDirectory, VT_EMPTY, vta_invoke_IUser_put_IsFromActiveDirectory},
  {"Attributs", 225, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IUser_get_Attributs},
  {"AdminGuid", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IUser_get_AdminGuid},
  {"IsViewerAnalysisAuthorized", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IUser_get_IsViewerAnalysisAuthorized},
  {"IsViewerAnalysisAuthorized", 227, DISPATCH_PROPERTYPUT, 1, vta_parameters_IUser_put_IsViewerAnalysisAuthorized, VT_EMPTY, vta_invoke_IUser_put_IsViewerAnalysisAuthorized},
};
const VtaDispatchTable VtaDispatch_IUser = {vta_members_IUser, 42};

static HRESULT vta_invoke_IApplicationData_get_Version(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)a;
  return object->lpVtbl->get_Version(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationData_get_Syntax(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  return object->lpVtbl->get_Syntax(object, a[0].bstrVal, a[1].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IApplicationData_get_Syntax[] = {VT_BSTR, VT_I4};
static HRESULT vta_invoke_IApplicationData_get_ProjectList(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)a;
  return object->lpVtbl->get_ProjectList(object, (IProjectList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationData_get_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)a;
  return object->lpVtbl->get_CurrentProject(object, (IProject**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationData_put_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)r;
  return object->lpVtbl->put_CurrentProject(object, (IProject*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IApplicationData_put_CurrentProject[] = {VT_DISPATCH};
static HRESULT vta_invoke_IApplicationData_get_Publisher(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)a;
  return object->lpVtbl->get_Publisher(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationData_get_Preference(void* self, VARIANT* a, VARIANT* r) {
  IApplicationData* object = (IApplicationData*)self;
  (void)a;
  return object->lpVtbl->get_Preference(object, (IPreferenceData**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IApplicationData[] = {
  {"ProjectList", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationData_get_ProjectList},
  {"CurrentProject", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationData_get_CurrentProject},
  {"CurrentProject", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IApplicationData_put_CurrentProject, VT_EMPTY, vta_invoke_IApplicationData_put_CurrentProject},
  {"Publisher", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationData_get_Publisher},
  {"Preference", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationData_get_Preference},
  {"Version", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationData_get_Version},
  {"Syntax", 206, DISPATCH_PROPERTYGET, 2, vta_parameters_IApplicationData_get_Syntax, VT_BSTR, vta_invoke_IApplicationData_get_Syntax},
};
const VtaDispatchTable VtaDispatch_IApplicationData = {vta_members_IApplicationData, 7};

static HRESULT vta_invoke_IModelList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IModelList* object = (IModelList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IModelList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IModelList* object = (IModelList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModelList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IModelList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IModelList* object = (IModelList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModelList_get_ByName[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IModelList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModelList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IModelList_get_ByIndex, VT_DISPATCH, vta_invoke_IModelList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IModelList_get_ByName, VT_DISPATCH, vta_invoke_IModelList_get_ByName},
};
const VtaDispatchTable VtaDispatch_IModelList = {vta_members_IModelList, 3};

static HRESULT vta_invoke_IModel_get_name(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_name(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_TableList(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_TableList(object, (ITableList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_fullName(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_fullName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_Delete(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IModel_get_JoinList(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_JoinList(object, (IJoinList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_FieldList(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_FieldList(object, (IFieldBIList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsLoading(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsLoading(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsLoading[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCountLine(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCountLine(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsCountLine[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateFrequency(object, (FrequencyType*)&(*r).lVal);
}
static HRESULT vta_invoke_IModel_put_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateFrequency(object, (FrequencyType)a[0].lVal);
}
static const VARTYPE vta_parameters_IModel_put_UpdateFrequency[] = {VT_I4};
static HRESULT vta_invoke_IModel_get_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateDate(object, &(*r).date);
}
static HRESULT vta_invoke_IModel_put_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateDate(object, a[0].date);
}
static const VARTYPE vta_parameters_IModel_put_UpdateDate[] = {VT_DATE};
static HRESULT vta_invoke_IModel_get_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionType(object, (InsertionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IModel_put_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionType(object, (InsertionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IModel_put_InsertionType[] = {VT_I4};
static HRESULT vta_invoke_IModel_get_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTimeOut(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsTimeOut(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsTimeOut[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_TimeOut(object, &(*r).date);
}
static HRESULT vta_invoke_IModel_put_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_TimeOut(object, a[0].date);
}
static const VARTYPE vta_parameters_IModel_put_TimeOut[] = {VT_DATE};
static HRESULT vta_invoke_IModel_get_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLTableAutomaticallyNamed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLTableAutomaticallyNamed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsSQLTableAutomaticallyNamed[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLTableName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLTableName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_SQLTableName[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_AddTransformedField(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddTransformedField(object, a[0].bstrVal, (FieldType)a[1].lVal, a[2].lVal, a[3].bstrVal, a[4].boolVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddTransformedField[] = {VT_BSTR, VT_I4, VT_I4, VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_IModel_AddTable(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddTable(object, a[0].bstrVal, a[1].bstrVal, a[2].lVal, a[3].lVal, a[4].lVal, a[5].lVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddTable[] = {VT_BSTR, VT_BSTR, VT_I4, VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_IModel_AddJoin(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddJoin(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (JoinType)a[2].lVal, (OperatorType)a[3].lVal, (IJoin**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddJoin[] = {VT_DISPATCH, VT_DISPATCH, VT_I4, VT_I4};
static HRESULT vta_invoke_IModel_AddGroupField(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddGroupField(object, a[0].bstrVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddGroupField[] = {VT_BSTR, VT_DISPATCH};
static HRESULT vta_invoke_IModel_AddFieldBI(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddFieldBI(object, (IField*)a[0].pdispVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddFieldBI[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IModel_get_IsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_get_IsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTextModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_get_IsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsConsoModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_get_AsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_AsExcelModel(object, (IExcelModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_AsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_AsTextModel(object, (ITextModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_AsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_AsConsoModel(object, (IConsoModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_type(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (ModelType*)&(*r).lVal);
}
static HRESULT vta_invoke_IModel_get_folder(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_get_AsModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_AsModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_IsModified(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsModified(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_get_QueryList(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_QueryList(object, (IQueryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_AddQuery(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddQuery(object, a[0].bstrVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddQuery[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_VirtualLinkList(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_VirtualLinkList(object, (IVirtualLinkList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_AddVirtualLink(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->AddVirtualLink(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (IVirtualLink**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_AddVirtualLink[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IModel_DuplicateTo(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->DuplicateTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IModel_DuplicateTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IModel_MoveTo(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->MoveTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IModel_MoveTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IModel_get_SourceConnection(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceConnection(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesIsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesIsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_DeleteLinesIsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesSQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesSQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_DeleteLinesSQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesField(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_put_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IModel_put_DeleteLinesField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IModel_get_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IModel_put_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IModel_put_DeleteLinesOperator[] = {VT_I4};
static HRESULT vta_invoke_IModel_get_DeleteLinesValue1(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_get_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesValue2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_DeleteLinesValue2[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IModel_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IModel_get_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_DestinationPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IModel_put_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_DestinationPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IModel_put_DestinationPath[] = {VT_BSTR};
static HRESULT vta_invoke_IModel_get_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCSVWithLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCSVWithLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsCSVWithLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_IsIncludeSourceModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IModel_put_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_IsIncludeSourceModel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IModel_put_IsIncludeSourceModel[] = {VT_BOOL};
static HRESULT vta_invoke_IModel_get_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_CountMultipleRaws(object, &(*r).lVal);
}
static HRESULT vta_invoke_IModel_put_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_CountMultipleRaws(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IModel_put_CountMultipleRaws[] = {VT_I4};
static HRESULT vta_invoke_IModel_get_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionDestination(object, (InsertionDestinationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IModel_put_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionDestination(object, (InsertionDestinationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IModel_put_InsertionDestination[] = {VT_I4};
static HRESULT vta_invoke_IModel_get_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)a;
  return object->lpVtbl->get_KeyInsertUpdate(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IModel_put_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IModel* object = (IModel*)self;
  (void)r;
  return object->lpVtbl->put_KeyInsertUpdate(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IModel_put_KeyInsertUpdate[] = {VT_DISPATCH};
static const VtaDispatchMember vta_members_IModel[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_name, VT_EMPTY, vta_invoke_IModel_put_name},
  {"TableList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_TableList},
  {"fullName", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_fullName},
  {"Delete", 204, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IModel_Delete},
  {"JoinList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_JoinList},
  {"FilterGroupWhere", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_FilterGroupWhere},
  {"FilterGroupHaving", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_FilterGroupHaving},
  {"FieldList", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_FieldList},
  {"Description", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_Description},
  {"Description", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_Description, VT_EMPTY, vta_invoke_IModel_put_Description},
  {"IsLoading", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsLoading},
  {"IsLoading", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsLoading, VT_EMPTY, vta_invoke_IModel_put_IsLoading},
  {"IsCountLine", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsCountLine},
  {"IsCountLine", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsCountLine, VT_EMPTY, vta_invoke_IModel_put_IsCountLine},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_UpdateFrequency},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_UpdateFrequency, VT_EMPTY, vta_invoke_IModel_put_UpdateFrequency},
  {"UpdateDate", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IModel_get_UpdateDate},
  {"UpdateDate", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_UpdateDate, VT_EMPTY, vta_invoke_IModel_put_UpdateDate},
  {"InsertionType", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_InsertionType},
  {"InsertionType", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_InsertionType, VT_EMPTY, vta_invoke_IModel_put_InsertionType},
  {"IsTimeOut", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsTimeOut},
  {"IsTimeOut", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsTimeOut, VT_EMPTY, vta_invoke_IModel_put_IsTimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IModel_get_TimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_TimeOut, VT_EMPTY, vta_invoke_IModel_put_TimeOut},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsSQLTableAutomaticallyNamed},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsSQLTableAutomaticallyNamed, VT_EMPTY, vta_invoke_IModel_put_IsSQLTableAutomaticallyNamed},
  {"SQLTableName", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_SQLTableName},
  {"SQLTableName", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_SQLTableName, VT_EMPTY, vta_invoke_IModel_put_SQLTableName},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_IModel_put_IsAutomaticSQLText},
  {"SQLText", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_SQLText},
  {"SQLText", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_SQLText, VT_EMPTY, vta_invoke_IModel_put_SQLText},
  {"AddTransformedField", 221, DISPATCH_METHOD, 5, vta_parameters_IModel_AddTransformedField, VT_DISPATCH, vta_invoke_IModel_AddTransformedField},
  {"AddTable", 222, DISPATCH_METHOD, 6, vta_parameters_IModel_AddTable, VT_DISPATCH, vta_invoke_IModel_AddTable},
  {"AddJoin", 223, DISPATCH_METHOD, 4, vta_parameters_IModel_AddJoin, VT_DISPATCH, vta_invoke_IModel_AddJoin},
  {"AddGroupField", 224, DISPATCH_METHOD, 2, vta_parameters_IModel_AddGroupField, VT_DISPATCH, vta_invoke_IModel_AddGroupField},
  {"AddFieldBI", 225, DISPATCH_METHOD, 2, vta_parameters_IModel_AddFieldBI, VT_DISPATCH, vta_invoke_IModel_AddFieldBI},
  {"IsExcelModel", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsExcelModel},
  {"IsTextModel", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsTextModel},
  {"IsConsoModel", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsConsoModel},
  {"AsExcelModel", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_AsExcelModel},
  {"AsTextModel", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_AsTextModel},
  {"AsConsoModel", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_AsConsoModel},
  {"type", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_type},
  {"folder", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_folder},
  {"AsModel", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_AsModel},
  {"IsModified", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsModified},
  {"QueryList", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_QueryList},
  {"AddQuery", 237, DISPATCH_METHOD, 1, vta_parameters_IModel_AddQuery, VT_DISPATCH, vta_invoke_IModel_AddQuery},
  {"VirtualLinkList", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_VirtualLinkList},
  {"AddVirtualLink", 239, DISPATCH_METHOD, 2, vta_parameters_IModel_AddVirtualLink, VT_DISPATCH, vta_invoke_IModel_AddVirtualLink},
  {"DuplicateTo", 240, DISPATCH_METHOD, 2, vta_parameters_IModel_DuplicateTo, VT_DISPATCH, vta_invoke_IModel_DuplicateTo},
  {"MoveTo", 241, DISPATCH_METHOD, 2, vta_parameters_IModel_MoveTo, VT_BOOL, vta_invoke_IModel_MoveTo},
  {"SourceConnection", 242, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_SourceConnection},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DeleteLinesIsAutomaticSQLText, VT_EMPTY, vta_invoke_IModel_put_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_DeleteLinesSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DeleteLinesSQLText, VT_EMPTY, vta_invoke_IModel_put_DeleteLinesSQLText},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_DeleteLinesField},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DeleteLinesField, VT_EMPTY, vta_invoke_IModel_put_DeleteLinesField},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_DeleteLinesOperator},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DeleteLinesOperator, VT_EMPTY, vta_invoke_IModel_put_DeleteLinesOperator},
  {"DeleteLinesValue1", 247, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_DeleteLinesValue1},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_DeleteLinesValue2},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DeleteLinesValue2, VT_EMPTY, vta_invoke_IModel_put_DeleteLinesValue2},
  {"Translation", 249, DISPATCH_PROPERTYGET, 1, vta_parameters_IModel_get_Translation, VT_BSTR, vta_invoke_IModel_get_Translation},
  {"Translation", 249, DISPATCH_PROPERTYPUT, 2, vta_parameters_IModel_put_Translation, VT_EMPTY, vta_invoke_IModel_put_Translation},
  {"DestinationPath", 250, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IModel_get_DestinationPath},
  {"DestinationPath", 250, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_DestinationPath, VT_EMPTY, vta_invoke_IModel_put_DestinationPath},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsCSVWithLabel},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsCSVWithLabel, VT_EMPTY, vta_invoke_IModel_put_IsCSVWithLabel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IModel_get_IsIncludeSourceModel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_IsIncludeSourceModel, VT_EMPTY, vta_invoke_IModel_put_IsIncludeSourceModel},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_CountMultipleRaws},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_CountMultipleRaws, VT_EMPTY, vta_invoke_IModel_put_CountMultipleRaws},
  {"InsertionDestination", 254, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IModel_get_InsertionDestination},
  {"InsertionDestination", 254, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_InsertionDestination, VT_EMPTY, vta_invoke_IModel_put_InsertionDestination},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IModel_get_KeyInsertUpdate},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYPUT, 1, vta_parameters_IModel_put_KeyInsertUpdate, VT_EMPTY, vta_invoke_IModel_put_KeyInsertUpdate},
};
const VtaDispatchTable VtaDispatch_IModel = {vta_members_IModel, 80};

static HRESULT vta_invoke_ITableList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  ITableList* object = (ITableList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITableList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  ITableList* object = (ITableList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITableList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_ITableList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  ITableList* object = (ITableList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITableList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_ITableList_get_ByAlias(void* self, VARIANT* a, VARIANT* r) {
  ITableList* object = (ITableList*)self;
  return object->lpVtbl->get_ByAlias(object, a[0].bstrVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITableList_get_ByAlias[] = {VT_BSTR};
static const VtaDispatchMember vta_members_ITableList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITableList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_ITableList_get_ByIndex, VT_DISPATCH, vta_invoke_ITableList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_ITableList_get_ByName, VT_DISPATCH, vta_invoke_ITableList_get_ByName},
  {"ByAlias", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_ITableList_get_ByAlias, VT_DISPATCH, vta_invoke_ITableList_get_ByAlias},
};
const VtaDispatchTable VtaDispatch_ITableList = {vta_members_ITableList, 4};

static HRESULT vta_invoke_ITable_get_name(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITable_put_name(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITable_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_ITable_Delete(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_ITable_get_alias(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_alias(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITable_put_alias(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_alias(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITable_put_alias[] = {VT_BSTR};
static HRESULT vta_invoke_ITable_get_FieldList(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_FieldList(object, (IFieldList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITable_get_Left(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_Left(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITable_put_Left(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_Left(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITable_put_Left[] = {VT_I4};
static HRESULT vta_invoke_ITable_get_Top(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_Top(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITable_put_Top(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_Top(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITable_put_Top[] = {VT_I4};
static HRESULT vta_invoke_ITable_get_Width(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_Width(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITable_put_Width(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_Width(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITable_put_Width[] = {VT_I4};
static HRESULT vta_invoke_ITable_get_Height(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_Height(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITable_put_Height(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->put_Height(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITable_put_Height[] = {VT_I4};
static HRESULT vta_invoke_ITable_ChangeSource(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->ChangeSource(object, a[0].bstrVal, (IModel*)a[1].pdispVal);
}
static const VARTYPE vta_parameters_ITable_ChangeSource[] = {VT_BSTR, VT_DISPATCH};
static HRESULT vta_invoke_ITable_get_SQLName(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_SQLName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITable_AddField(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  return object->lpVtbl->AddField(object, a[0].bstrVal, (FieldType)a[1].lVal, a[2].lVal, (IField**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITable_AddField[] = {VT_BSTR, VT_I4, VT_I4};
static HRESULT vta_invoke_ITable_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITable_get_SQLAlias(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)a;
  return object->lpVtbl->get_SQLAlias(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITable_RefreshFieldList(void* self, VARIANT* a, VARIANT* r) {
  ITable* object = (ITable*)self;
  (void)r;
  return object->lpVtbl->RefreshFieldList(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITable_RefreshFieldList[] = {VT_BOOL};
static const VtaDispatchMember vta_members_ITable[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITable_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_name, VT_EMPTY, vta_invoke_ITable_put_name},
  {"Delete", 202, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_ITable_Delete},
  {"alias", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITable_get_alias},
  {"alias", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_alias, VT_EMPTY, vta_invoke_ITable_put_alias},
  {"FieldList", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITable_get_FieldList},
  {"Left", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITable_get_Left},
  {"Left", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_Left, VT_EMPTY, vta_invoke_ITable_put_Left},
  {"Top", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITable_get_Top},
  {"Top", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_Top, VT_EMPTY, vta_invoke_ITable_put_Top},
  {"Width", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITable_get_Width},
  {"Width", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_Width, VT_EMPTY, vta_invoke_ITable_put_Width},
  {"Height", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITable_get_Height},
  {"Height", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITable_put_Height, VT_EMPTY, vta_invoke_ITable_put_Height},
  {"ChangeSource", 209, DISPATCH_METHOD, 2, vta_parameters_ITable_ChangeSource, VT_EMPTY, vta_invoke_ITable_ChangeSource},
  {"SQLName", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITable_get_SQLName},
  {"AddField", 211, DISPATCH_METHOD, 3, vta_parameters_ITable_AddField, VT_DISPATCH, vta_invoke_ITable_AddField},
  {"SourceModel", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITable_get_SourceModel},
  {"SQLAlias", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITable_get_SQLAlias},
  {"RefreshFieldList", 214, DISPATCH_METHOD, 1, vta_parameters_ITable_RefreshFieldList, VT_EMPTY, vta_invoke_ITable_RefreshFieldList},
};
const VtaDispatchTable VtaDispatch_ITable = {vta_members_ITable, 20};

static HRESULT vta_invoke_IFieldList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IFieldList* object = (IFieldList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldList* object = (IFieldList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IField**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IFieldList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IFieldList* object = (IFieldList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IField**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldList_get_BySQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldList* object = (IFieldList*)self;
  return object->lpVtbl->get_BySQLName(object, a[0].bstrVal, (IField**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldList_get_BySQLName[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IFieldList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldList_get_ByIndex, VT_DISPATCH, vta_invoke_IFieldList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldList_get_ByName, VT_DISPATCH, vta_invoke_IFieldList_get_ByName},
  {"BySQLName", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldList_get_BySQLName, VT_DISPATCH, vta_invoke_IFieldList_get_BySQLName},
};
const VtaDispatchTable VtaDispatch_IFieldList = {vta_members_IFieldList, 4};

static HRESULT vta_invoke_IField_get_name(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IField_put_name(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IField_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IField_get_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_FieldType(object, (FieldType*)&(*r).lVal);
}
static HRESULT vta_invoke_IField_put_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)r;
  return object->lpVtbl->put_FieldType(object, (FieldType)a[0].lVal);
}
static const VARTYPE vta_parameters_IField_put_FieldType[] = {VT_I4};
static HRESULT vta_invoke_IField_get_Size(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_Size(object, &(*r).lVal);
}
static HRESULT vta_invoke_IField_put_Size(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)r;
  return object->lpVtbl->put_Size(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IField_put_Size[] = {VT_I4};
static HRESULT vta_invoke_IField_get_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_SQLName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IField_put_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)r;
  return object->lpVtbl->put_SQLName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IField_put_SQLName[] = {VT_BSTR};
static HRESULT vta_invoke_IField_get_SourceTable(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_SourceTable(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IField_get_ValueList(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_ValueList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IField_RefreshValueList(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  return object->lpVtbl->RefreshValueList(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IField_RefreshValueList[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IField_Delete(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IField_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IField_get_AliasSQL(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_AliasSQL(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IField_get_IsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldConso(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IField_get_AsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IField* object = (IField*)self;
  (void)a;
  return object->lpVtbl->get_AsFieldConso(object, (IFieldConso**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IField[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IField_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IField_put_name, VT_EMPTY, vta_invoke_IField_put_name},
  {"FieldType", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IField_get_FieldType},
  {"FieldType", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IField_put_FieldType, VT_EMPTY, vta_invoke_IField_put_FieldType},
  {"Size", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IField_get_Size},
  {"Size", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IField_put_Size, VT_EMPTY, vta_invoke_IField_put_Size},
  {"SQLName", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IField_get_SQLName},
  {"SQLName", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IField_put_SQLName, VT_EMPTY, vta_invoke_IField_put_SQLName},
  {"SourceTable", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IField_get_SourceTable},
  {"ValueList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IField_get_ValueList},
  {"RefreshValueList", 207, DISPATCH_METHOD, 1, vta_parameters_IField_RefreshValueList, VT_BOOL, vta_invoke_IField_RefreshValueList},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IField_Delete},
  {"SourceModel", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IField_get_SourceModel},
  {"AliasSQL", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IField_get_AliasSQL},
  {"IsFieldConso", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IField_get_IsFieldConso},
  {"AsFieldConso", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IField_get_AsFieldConso},
};
const VtaDispatchTable VtaDispatch_IField = {vta_members_IField, 16};

static HRESULT vta_invoke_IDistributedDirectoryList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectoryList* object = (IDistributedDirectoryList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IDistributedDirectoryList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectoryList* object = (IDistributedDirectoryList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IDistributedDirectory**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDistributedDirectoryList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IDistributedDirectoryList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectoryList* object = (IDistributedDirectoryList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IDistributedDirectory**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDistributedDirectoryList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IDistributedDirectoryList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectoryList* object = (IDistributedDirectoryList*)self;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, (IDistributedDirectory**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDistributedDirectoryList_AddNew[] = {VT_BSTR};
static HRESULT vta_invoke_IDistributedDirectoryList_Save(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectoryList* object = (IDistributedDirectoryList*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static const VtaDispatchMember vta_members_IDistributedDirectoryList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDistributedDirectoryList_get_Count},
  {"ByName", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IDistributedDirectoryList_get_ByName, VT_DISPATCH, vta_invoke_IDistributedDirectoryList_get_ByName},
  {"ByIndex", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IDistributedDirectoryList_get_ByIndex, VT_DISPATCH, vta_invoke_IDistributedDirectoryList_get_ByIndex},
  {"AddNew", 204, DISPATCH_METHOD, 1, vta_parameters_IDistributedDirectoryList_AddNew, VT_DISPATCH, vta_invoke_IDistributedDirectoryList_AddNew},
  {"Save", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IDistributedDirectoryList_Save},
};
const VtaDispatchTable VtaDispatch_IDistributedDirectoryList = {vta_members_IDistributedDirectoryList, 5};

static HRESULT vta_invoke_IDistributedDirectory_get_name(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDistributedDirectory_put_name(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDistributedDirectory_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IDistributedDirectory_get_ModelList(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)a;
  return object->lpVtbl->get_ModelList(object, (IModelList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IDistributedDirectory_AddModel(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)r;
  return object->lpVtbl->AddModel(object, (IModel*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IDistributedDirectory_AddModel[] = {VT_DISPATCH};
static HRESULT vta_invoke_IDistributedDirectory_RemoveModel(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)r;
  return object->lpVtbl->RemoveModel(object, (IModel*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IDistributedDirectory_RemoveModel[] = {VT_DISPATCH};
static HRESULT vta_invoke_IDistributedDirectory_get_CountModel(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)a;
  return object->lpVtbl->get_CountModel(object, &(*r).lVal);
}
static HRESULT vta_invoke_IDistributedDirectory_Delete(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IDistributedDirectory_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IDistributedDirectory_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IDistributedDirectory_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IDistributedDirectory* object = (IDistributedDirectory*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IDistributedDirectory_put_Translation[] = {VT_BSTR, VT_BSTR};
static const VtaDispatchMember vta_members_IDistributedDirectory[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDistributedDirectory_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDistributedDirectory_put_name, VT_EMPTY, vta_invoke_IDistributedDirectory_put_name},
  {"ModelList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IDistributedDirectory_get_ModelList},
  {"AddModel", 203, DISPATCH_METHOD, 1, vta_parameters_IDistributedDirectory_AddModel, VT_EMPTY, vta_invoke_IDistributedDirectory_AddModel},
  {"RemoveModel", 204, DISPATCH_METHOD, 1, vta_parameters_IDistributedDirectory_RemoveModel, VT_EMPTY, vta_invoke_IDistributedDirectory_RemoveModel},
  {"CountModel", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDistributedDirectory_get_CountModel},
  {"Delete", 206, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IDistributedDirectory_Delete},
  {"Translation", 207, DISPATCH_PROPERTYGET, 1, vta_parameters_IDistributedDirectory_get_Translation, VT_BSTR, vta_invoke_IDistributedDirectory_get_Translation},
  {"Translation", 207, DISPATCH_PROPERTYPUT, 2, vta_parameters_IDistributedDirectory_put_Translation, VT_EMPTY, vta_invoke_IDistributedDirectory_put_Translation},
};
const VtaDispatchTable VtaDispatch_IDistributedDirectory = {vta_members_IDistributedDirectory, 9};

static HRESULT vta_invoke_IFieldBI_get_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_FieldType(object, (FieldType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_FieldType(object, (FieldType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_FieldType[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Size(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Size(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Size[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_SQLName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_SQLName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_SQLName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_SourceTable(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_SourceTable(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_get_ValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_ValueList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_RefreshValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  return object->lpVtbl->RefreshValueList(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_RefreshValueList[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IFieldBI_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFieldBI_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_get_AliasSQL(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_AliasSQL(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_get_IsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldConso(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_get_AsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_AsFieldConso(object, (IFieldConso**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_get_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Formula(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Formula(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Formula[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Aggregation(object, (AggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Aggregation(object, (AggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Aggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Sort(object, (SortType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Sort(object, (SortType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Sort[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsIndex(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsIndex(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsIndex[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldBI_get_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsVisible(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsVisible[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldBI_get_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLNameCustomized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLNameCustomized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsSQLNameCustomized[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldBI_get_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_parentGroup(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_put_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_parentGroup(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_parentGroup[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFieldBI_get_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsCalculatedByDB(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsCalculatedByDB(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsCalculatedByDB[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldBI_get_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Qualification(object, (QualificationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Qualification(object, (QualificationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Qualification[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_get_AsField(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_AsField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_SourceField(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_SourceField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_GetSourceFieldList(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->GetSourceFieldList(object, (IFieldList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldBI_get_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_FormulaAggregation(object, (FormulaAggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldBI_put_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_FormulaAggregation(object, (FormulaAggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_FormulaAggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldBI_get_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsTotalCalculatedFromFormula(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsTotalCalculatedFromFormula(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsTotalCalculatedFromFormula[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldBI_get_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_NumberFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_NumberFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_NumberFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_DisplayFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldBI_put_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_DisplayFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_DisplayFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldBI_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IFieldBI_get_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)a;
  return object->lpVtbl->get_IsPrimaryKey(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldBI_put_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldBI* object = (IFieldBI*)self;
  (void)r;
  return object->lpVtbl->put_IsPrimaryKey(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldBI_put_IsPrimaryKey[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IFieldBI[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_name, VT_EMPTY, vta_invoke_IFieldBI_put_name},
  {"FieldType", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_FieldType},
  {"FieldType", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_FieldType, VT_EMPTY, vta_invoke_IFieldBI_put_FieldType},
  {"Size", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_Size},
  {"Size", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Size, VT_EMPTY, vta_invoke_IFieldBI_put_Size},
  {"SQLName", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_SQLName},
  {"SQLName", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_SQLName, VT_EMPTY, vta_invoke_IFieldBI_put_SQLName},
  {"SourceTable", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_SourceTable},
  {"ValueList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_ValueList},
  {"RefreshValueList", 207, DISPATCH_METHOD, 1, vta_parameters_IFieldBI_RefreshValueList, VT_BOOL, vta_invoke_IFieldBI_RefreshValueList},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFieldBI_Delete},
  {"SourceModel", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_SourceModel},
  {"AliasSQL", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_AliasSQL},
  {"IsFieldConso", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsFieldConso},
  {"AsFieldConso", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_AsFieldConso},
  {"Formula", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_Formula},
  {"Formula", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Formula, VT_EMPTY, vta_invoke_IFieldBI_put_Formula},
  {"Aggregation", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_Aggregation},
  {"Aggregation", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Aggregation, VT_EMPTY, vta_invoke_IFieldBI_put_Aggregation},
  {"Sort", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_Sort},
  {"Sort", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Sort, VT_EMPTY, vta_invoke_IFieldBI_put_Sort},
  {"IsIndex", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsIndex},
  {"IsIndex", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsIndex, VT_EMPTY, vta_invoke_IFieldBI_put_IsIndex},
  {"IsVisible", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsVisible},
  {"IsVisible", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsVisible, VT_EMPTY, vta_invoke_IFieldBI_put_IsVisible},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsSQLNameCustomized},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsSQLNameCustomized, VT_EMPTY, vta_invoke_IFieldBI_put_IsSQLNameCustomized},
  {"parentGroup", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_parentGroup},
  {"parentGroup", 307, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_parentGroup, VT_EMPTY, vta_invoke_IFieldBI_put_parentGroup},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsCalculatedByDB},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsCalculatedByDB, VT_EMPTY, vta_invoke_IFieldBI_put_IsCalculatedByDB},
  {"Qualification", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_Qualification},
  {"Qualification", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Qualification, VT_EMPTY, vta_invoke_IFieldBI_put_Qualification},
  {"IsGroup", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsGroup},
  {"AsField", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_AsField},
  {"Description", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_Description},
  {"Description", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_Description, VT_EMPTY, vta_invoke_IFieldBI_put_Description},
  {"SourceField", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_get_SourceField},
  {"GetSourceFieldList", 314, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IFieldBI_GetSourceFieldList},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBI_get_FormulaAggregation},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_FormulaAggregation, VT_EMPTY, vta_invoke_IFieldBI_put_FormulaAggregation},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsTotalCalculatedFromFormula},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsTotalCalculatedFromFormula, VT_EMPTY, vta_invoke_IFieldBI_put_IsTotalCalculatedFromFormula},
  {"NumberFormat", 317, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_NumberFormat},
  {"NumberFormat", 317, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_NumberFormat, VT_EMPTY, vta_invoke_IFieldBI_put_NumberFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldBI_get_DisplayFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_DisplayFormat, VT_EMPTY, vta_invoke_IFieldBI_put_DisplayFormat},
  {"Translation", 319, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldBI_get_Translation, VT_BSTR, vta_invoke_IFieldBI_get_Translation},
  {"Translation", 319, DISPATCH_PROPERTYPUT, 2, vta_parameters_IFieldBI_put_Translation, VT_EMPTY, vta_invoke_IFieldBI_put_Translation},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldBI_get_IsPrimaryKey},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldBI_put_IsPrimaryKey, VT_EMPTY, vta_invoke_IFieldBI_put_IsPrimaryKey},
};
const VtaDispatchTable VtaDispatch_IFieldBI = {vta_members_IFieldBI, 52};

static HRESULT vta_invoke_IJoinList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IJoinList* object = (IJoinList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IJoinList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IJoinList* object = (IJoinList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IJoin**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IJoinList_get_ByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IJoinList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IJoinList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IJoinList_get_ByIndex, VT_DISPATCH, vta_invoke_IJoinList_get_ByIndex},
};
const VtaDispatchTable VtaDispatch_IJoinList = {vta_members_IJoinList, 2};

static HRESULT vta_invoke_IJoin_get_Table1(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Table1(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IJoin_get_Table2(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Table2(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IJoin_get_Field1(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Field1(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IJoin_put_Field1(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_Field1(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IJoin_put_Field1[] = {VT_DISPATCH};
static HRESULT vta_invoke_IJoin_get_Field2(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Field2(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IJoin_put_Field2(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_Field2(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IJoin_put_Field2[] = {VT_DISPATCH};
static HRESULT vta_invoke_IJoin_get_Type_(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Type_(object, (JoinType*)&(*r).lVal);
}
static HRESULT vta_invoke_IJoin_put_Type_(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_Type_(object, (JoinType)a[0].lVal);
}
static const VARTYPE vta_parameters_IJoin_put_Type_[] = {VT_I4};
static HRESULT vta_invoke_IJoin_get_joinOperator(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_joinOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IJoin_put_joinOperator(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_joinOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IJoin_put_joinOperator[] = {VT_I4};
static HRESULT vta_invoke_IJoin_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IJoin_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IJoin_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IJoin_get_IsDynamicSQLText(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_IsDynamicSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IJoin_put_IsDynamicSQLText(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_IsDynamicSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IJoin_put_IsDynamicSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IJoin_Delete(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IJoin_get_Color(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)a;
  return object->lpVtbl->get_Color(object, &(*r).lVal);
}
static HRESULT vta_invoke_IJoin_put_Color(void* self, VARIANT* a, VARIANT* r) {
  IJoin* object = (IJoin*)self;
  (void)r;
  return object->lpVtbl->put_Color(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IJoin_put_Color[] = {VT_I4};
static const VtaDispatchMember vta_members_IJoin[] = {
  {"Table1", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IJoin_get_Table1},
  {"Table2", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IJoin_get_Table2},
  {"Field1", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IJoin_get_Field1},
  {"Field1", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_Field1, VT_EMPTY, vta_invoke_IJoin_put_Field1},
  {"Field2", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IJoin_get_Field2},
  {"Field2", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_Field2, VT_EMPTY, vta_invoke_IJoin_put_Field2},
  {"Type_", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IJoin_get_Type_},
  {"Type_", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_Type_, VT_EMPTY, vta_invoke_IJoin_put_Type_},
  {"joinOperator", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IJoin_get_joinOperator},
  {"joinOperator", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_joinOperator, VT_EMPTY, vta_invoke_IJoin_put_joinOperator},
  {"SQLText", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IJoin_get_SQLText},
  {"SQLText", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_SQLText, VT_EMPTY, vta_invoke_IJoin_put_SQLText},
  {"IsDynamicSQLText", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IJoin_get_IsDynamicSQLText},
  {"IsDynamicSQLText", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_IsDynamicSQLText, VT_EMPTY, vta_invoke_IJoin_put_IsDynamicSQLText},
  {"Delete", 209, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IJoin_Delete},
  {"Color", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IJoin_get_Color},
  {"Color", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IJoin_put_Color, VT_EMPTY, vta_invoke_IJoin_put_Color},
};
const VtaDispatchTable VtaDispatch_IJoin = {vta_members_IJoin, 17};

static HRESULT vta_invoke_IFilterList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IFilterList* object = (IFilterList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFilterList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IFilterList* object = (IFilterList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IFilterGeneral**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFilterList_get_ByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IFilterList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilterList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IFilterList_get_ByIndex, VT_DISPATCH, vta_invoke_IFilterList_get_ByIndex},
};
const VtaDispatchTable VtaDispatch_IFilterList = {vta_members_IFilterList, 2};

static HRESULT vta_invoke_IFilterGeneral_get_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_IsNot(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGeneral_put_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)r;
  return object->lpVtbl->put_IsNot(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterGeneral_put_IsNot[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterGeneral_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFilterGeneral_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGeneral_get_AsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_AsFilter(object, (IFilter**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGeneral_get_IsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_IsFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGeneral_get_AsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_AsGroup(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGeneral_get_IsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_IsFilterReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGeneral_get_AsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterGeneral* object = (IFilterGeneral*)self;
  (void)a;
  return object->lpVtbl->get_AsFilterReport(object, (IFilterReport**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IFilterGeneral[] = {
  {"IsNot", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGeneral_get_IsNot},
  {"IsNot", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterGeneral_put_IsNot, VT_EMPTY, vta_invoke_IFilterGeneral_put_IsNot},
  {"Delete", 202, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFilterGeneral_Delete},
  {"IsGroup", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGeneral_get_IsGroup},
  {"AsFilter", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGeneral_get_AsFilter},
  {"IsFilter", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGeneral_get_IsFilter},
  {"AsGroup", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGeneral_get_AsGroup},
  {"IsFilterReport", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGeneral_get_IsFilterReport},
  {"AsFilterReport", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGeneral_get_AsFilterReport},
};
const VtaDispatchTable VtaDispatch_IFilterGeneral = {vta_members_IFilterGeneral, 9};

static HRESULT vta_invoke_IFilterGroup_get_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_IsNot(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGroup_put_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)r;
  return object->lpVtbl->put_IsNot(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterGroup_put_IsNot[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterGroup_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFilterGroup_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGroup_get_AsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_AsFilter(object, (IFilter**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGroup_get_IsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_IsFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGroup_get_AsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_AsGroup(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGroup_get_IsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_IsFilterReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterGroup_get_AsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_AsFilterReport(object, (IFilterReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGroup_get_LogicalOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_LogicalOperator(object, (LogicalOperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFilterGroup_put_LogicalOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)r;
  return object->lpVtbl->put_LogicalOperator(object, (LogicalOperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFilterGroup_put_LogicalOperator[] = {VT_I4};
static HRESULT vta_invoke_IFilterGroup_get_FilterList(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->get_FilterList(object, (IFilterList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGroup_AddGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->AddGroup(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterGroup_AddFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterGroup* object = (IFilterGroup*)self;
  (void)a;
  return object->lpVtbl->AddFilter(object, (IFilter**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IFilterGroup[] = {
  {"IsNot", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGroup_get_IsNot},
  {"IsNot", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterGroup_put_IsNot, VT_EMPTY, vta_invoke_IFilterGroup_put_IsNot},
  {"Delete", 202, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFilterGroup_Delete},
  {"IsGroup", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGroup_get_IsGroup},
  {"AsFilter", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_get_AsFilter},
  {"IsFilter", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGroup_get_IsFilter},
  {"AsGroup", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_get_AsGroup},
  {"IsFilterReport", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterGroup_get_IsFilterReport},
  {"AsFilterReport", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_get_AsFilterReport},
  {"LogicalOperator", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilterGroup_get_LogicalOperator},
  {"LogicalOperator", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterGroup_put_LogicalOperator, VT_EMPTY, vta_invoke_IFilterGroup_put_LogicalOperator},
  {"FilterList", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_get_FilterList},
  {"AddGroup", 302, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_AddGroup},
  {"AddFilter", 303, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IFilterGroup_AddFilter},
};
const VtaDispatchTable VtaDispatch_IFilterGroup = {vta_members_IFilterGroup, 14};

static HRESULT vta_invoke_IFilter_get_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsNot(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_put_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_IsNot(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilter_put_IsNot[] = {VT_BOOL};
static HRESULT vta_invoke_IFilter_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFilter_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_get_AsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_AsFilter(object, (IFilter**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_IsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_get_AsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_AsGroup(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_IsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsFilterReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_get_AsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_AsFilterReport(object, (IFilterReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_FilterOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_FilterOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFilter_put_FilterOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_FilterOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFilter_put_FilterOperator[] = {VT_I4};
static HRESULT vta_invoke_IFilter_get_Field(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_Field(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_put_Field(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_Field(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilter_put_Field[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilter_get_Value2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_Value2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilter_put_Value2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_Value2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilter_put_Value2[] = {VT_BSTR};
static HRESULT vta_invoke_IFilter_get_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_put_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_IsActive(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilter_put_IsActive[] = {VT_BOOL};
static HRESULT vta_invoke_IFilter_get_Value1(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_Value1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilter_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilter_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IFilter_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilter_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IFilter_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_type(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (FilterType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFilter_put_type(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_type(object, (FilterType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFilter_put_type[] = {VT_I4};
static HRESULT vta_invoke_IFilter_get_TargetField1(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_TargetField1(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_put_TargetField1(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_TargetField1(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilter_put_TargetField1[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilter_get_TargetField2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_TargetField2(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_put_TargetField2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_TargetField2(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilter_put_TargetField2[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilter_get_IsAlwaysApplied(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_IsAlwaysApplied(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilter_put_IsAlwaysApplied(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_IsAlwaysApplied(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilter_put_IsAlwaysApplied[] = {VT_BOOL};
static HRESULT vta_invoke_IFilter_get_DisplayText(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_DisplayText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilter_get_Attribute1(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_Attribute1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilter_get_Attribute2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)a;
  return object->lpVtbl->get_Attribute2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilter_put_Attribute2(void* self, VARIANT* a, VARIANT* r) {
  IFilter* object = (IFilter*)self;
  (void)r;
  return object->lpVtbl->put_Attribute2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilter_put_Attribute2[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IFilter[] = {
  {"IsNot", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsNot},
  {"IsNot", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_IsNot, VT_EMPTY, vta_invoke_IFilter_put_IsNot},
  {"Delete", 202, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFilter_Delete},
  {"IsGroup", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsGroup},
  {"AsFilter", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_AsFilter},
  {"IsFilter", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsFilter},
  {"AsGroup", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_AsGroup},
  {"IsFilterReport", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsFilterReport},
  {"AsFilterReport", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_AsFilterReport},
  {"FilterOperator", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilter_get_FilterOperator},
  {"FilterOperator", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_FilterOperator, VT_EMPTY, vta_invoke_IFilter_put_FilterOperator},
  {"Field", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_Field},
  {"Field", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_Field, VT_EMPTY, vta_invoke_IFilter_put_Field},
  {"Value2", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilter_get_Value2},
  {"Value2", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_Value2, VT_EMPTY, vta_invoke_IFilter_put_Value2},
  {"Value1", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_Value1},
  {"SQLText", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilter_get_SQLText},
  {"SQLText", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_SQLText, VT_EMPTY, vta_invoke_IFilter_put_SQLText},
  {"IsAutomaticSQLText", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_IFilter_put_IsAutomaticSQLText},
  {"SourceModel", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_SourceModel},
  {"IsActive", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsActive},
  {"IsActive", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_IsActive, VT_EMPTY, vta_invoke_IFilter_put_IsActive},
  {"type", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilter_get_type},
  {"type", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_type, VT_EMPTY, vta_invoke_IFilter_put_type},
  {"TargetField1", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_TargetField1},
  {"TargetField1", 310, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_TargetField1, VT_EMPTY, vta_invoke_IFilter_put_TargetField1},
  {"TargetField2", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_TargetField2},
  {"TargetField2", 311, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_TargetField2, VT_EMPTY, vta_invoke_IFilter_put_TargetField2},
  {"IsAlwaysApplied", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilter_get_IsAlwaysApplied},
  {"IsAlwaysApplied", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_IsAlwaysApplied, VT_EMPTY, vta_invoke_IFilter_put_IsAlwaysApplied},
  {"DisplayText", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilter_get_DisplayText},
  {"Attribute1", 314, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilter_get_Attribute1},
  {"Attribute2", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilter_get_Attribute2},
  {"Attribute2", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilter_put_Attribute2, VT_EMPTY, vta_invoke_IFilter_put_Attribute2},
};
const VtaDispatchTable VtaDispatch_IFilter = {vta_members_IFilter, 35};

static HRESULT vta_invoke_IAuthorizedModelList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModelList* object = (IAuthorizedModelList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IAuthorizedModelList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModelList* object = (IAuthorizedModelList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IAuthorizedModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IAuthorizedModelList_get_ByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IAuthorizedModelList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IAuthorizedModelList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IAuthorizedModelList_get_ByIndex, VT_DISPATCH, vta_invoke_IAuthorizedModelList_get_ByIndex},
};
const VtaDispatchTable VtaDispatch_IAuthorizedModelList = {vta_members_IAuthorizedModelList, 2};

static HRESULT vta_invoke_IAuthorizedModel_Delete(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IAuthorizedModel_get_DistributedDirectory(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectory(object, (IDistributedDirectory**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IAuthorizedModel_put_DistributedDirectory(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)r;
  return object->lpVtbl->put_DistributedDirectory(object, (IDistributedDirectory*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IAuthorizedModel_put_DistributedDirectory[] = {VT_DISPATCH};
static HRESULT vta_invoke_IAuthorizedModel_get_Model(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)a;
  return object->lpVtbl->get_Model(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IAuthorizedModel_put_Model(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)r;
  return object->lpVtbl->put_Model(object, (IModel*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IAuthorizedModel_put_Model[] = {VT_DISPATCH};
static HRESULT vta_invoke_IAuthorizedModel_get_ExcludedFieldList(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)a;
  return object->lpVtbl->get_ExcludedFieldList(object, (IFieldList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IAuthorizedModel_ExcludeField(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)r;
  return object->lpVtbl->ExcludeField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IAuthorizedModel_ExcludeField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IAuthorizedModel_IncludeField(void* self, VARIANT* a, VARIANT* r) {
  IAuthorizedModel* object = (IAuthorizedModel*)self;
  (void)r;
  return object->lpVtbl->IncludeField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IAuthorizedModel_IncludeField[] = {VT_DISPATCH};
static const VtaDispatchMember vta_members_IAuthorizedModel[] = {
  {"Delete", 201, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IAuthorizedModel_Delete},
  {"DistributedDirectory", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IAuthorizedModel_get_DistributedDirectory},
  {"DistributedDirectory", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAuthorizedModel_put_DistributedDirectory, VT_EMPTY, vta_invoke_IAuthorizedModel_put_DistributedDirectory},
  {"Model", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IAuthorizedModel_get_Model},
  {"Model", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAuthorizedModel_put_Model, VT_EMPTY, vta_invoke_IAuthorizedModel_put_Model},
  {"ExcludedFieldList", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IAuthorizedModel_get_ExcludedFieldList},
  {"ExcludeField", 205, DISPATCH_METHOD, 1, vta_parameters_IAuthorizedModel_ExcludeField, VT_EMPTY, vta_invoke_IAuthorizedModel_ExcludeField},
  {"IncludeField", 206, DISPATCH_METHOD, 1, vta_parameters_IAuthorizedModel_IncludeField, VT_EMPTY, vta_invoke_IAuthorizedModel_IncludeField},
};
const VtaDispatchTable VtaDispatch_IAuthorizedModel = {vta_members_IAuthorizedModel, 8};

static HRESULT vta_invoke_ITextModel_get_name(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_name(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_TableList(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_TableList(object, (ITableList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_fullName(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_fullName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_Delete(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_ITextModel_get_JoinList(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_JoinList(object, (IJoinList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_FieldList(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_FieldList(object, (IFieldBIList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_Description(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_Description(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsLoading(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsLoading(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsLoading[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCountLine(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCountLine(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsCountLine[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateFrequency(object, (FrequencyType*)&(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateFrequency(object, (FrequencyType)a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_UpdateFrequency[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateDate(object, &(*r).date);
}
static HRESULT vta_invoke_ITextModel_put_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateDate(object, a[0].date);
}
static const VARTYPE vta_parameters_ITextModel_put_UpdateDate[] = {VT_DATE};
static HRESULT vta_invoke_ITextModel_get_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionType(object, (InsertionType*)&(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionType(object, (InsertionType)a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_InsertionType[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTimeOut(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsTimeOut(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsTimeOut[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_TimeOut(object, &(*r).date);
}
static HRESULT vta_invoke_ITextModel_put_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_TimeOut(object, a[0].date);
}
static const VARTYPE vta_parameters_ITextModel_put_TimeOut[] = {VT_DATE};
static HRESULT vta_invoke_ITextModel_get_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLTableAutomaticallyNamed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLTableAutomaticallyNamed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsSQLTableAutomaticallyNamed[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLTableName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLTableName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_SQLTableName[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_AddTransformedField(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddTransformedField(object, a[0].bstrVal, (FieldType)a[1].lVal, a[2].lVal, a[3].bstrVal, a[4].boolVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddTransformedField[] = {VT_BSTR, VT_I4, VT_I4, VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_ITextModel_AddTable(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddTable(object, a[0].bstrVal, a[1].bstrVal, a[2].lVal, a[3].lVal, a[4].lVal, a[5].lVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddTable[] = {VT_BSTR, VT_BSTR, VT_I4, VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_ITextModel_AddJoin(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddJoin(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (JoinType)a[2].lVal, (OperatorType)a[3].lVal, (IJoin**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddJoin[] = {VT_DISPATCH, VT_DISPATCH, VT_I4, VT_I4};
static HRESULT vta_invoke_ITextModel_AddGroupField(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddGroupField(object, a[0].bstrVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddGroupField[] = {VT_BSTR, VT_DISPATCH};
static HRESULT vta_invoke_ITextModel_AddFieldBI(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddFieldBI(object, (IField*)a[0].pdispVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddFieldBI[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_ITextModel_get_IsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_get_IsTextModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTextModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_get_IsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsConsoModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_get_AsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_AsExcelModel(object, (IExcelModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_AsTextModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_AsTextModel(object, (ITextModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_AsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_AsConsoModel(object, (IConsoModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_type(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (ModelType*)&(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_get_folder(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_get_AsModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_AsModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_IsModified(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsModified(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_get_QueryList(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_QueryList(object, (IQueryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_AddQuery(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddQuery(object, a[0].bstrVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddQuery[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_VirtualLinkList(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_VirtualLinkList(object, (IVirtualLinkList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_AddVirtualLink(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->AddVirtualLink(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (IVirtualLink**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_AddVirtualLink[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_ITextModel_DuplicateTo(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->DuplicateTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_DuplicateTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_ITextModel_MoveTo(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->MoveTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ITextModel_MoveTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_SourceConnection(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceConnection(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesIsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesIsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DeleteLinesIsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesSQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesSQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DeleteLinesSQLText[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesField(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_put_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DeleteLinesField[] = {VT_DISPATCH};
static HRESULT vta_invoke_ITextModel_get_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DeleteLinesOperator[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_DeleteLinesValue1(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_get_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesValue2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DeleteLinesValue2[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_DestinationPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_DestinationPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_DestinationPath[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCSVWithLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCSVWithLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsCSVWithLabel[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsIncludeSourceModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsIncludeSourceModel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsIncludeSourceModel[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_get_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_CountMultipleRaws(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_CountMultipleRaws(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_CountMultipleRaws[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionDestination(object, (InsertionDestinationType*)&(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionDestination(object, (InsertionDestinationType)a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_InsertionDestination[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_KeyInsertUpdate(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ITextModel_put_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_KeyInsertUpdate(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_ITextModel_put_KeyInsertUpdate[] = {VT_DISPATCH};
static HRESULT vta_invoke_ITextModel_get_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_SourceFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_SourceFile[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_FullSourceFile(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_FullSourceFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_get_Separator(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_Separator(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITextModel_put_Separator(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_Separator(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextModel_put_Separator[] = {VT_BSTR};
static HRESULT vta_invoke_ITextModel_get_FirstLine(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_FirstLine(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_FirstLine(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_FirstLine(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_FirstLine[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_LabelLineNumber(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_LabelLineNumber(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITextModel_put_LabelLineNumber(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_LabelLineNumber(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITextModel_put_LabelLineNumber[] = {VT_I4};
static HRESULT vta_invoke_ITextModel_get_IsAutomaticFieldUpdate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticFieldUpdate(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ITextModel_put_IsAutomaticFieldUpdate(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticFieldUpdate(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ITextModel_put_IsAutomaticFieldUpdate[] = {VT_BOOL};
static HRESULT vta_invoke_ITextModel_CreateTable(void* self, VARIANT* a, VARIANT* r) {
  ITextModel* object = (ITextModel*)self;
  (void)a;
  return object->lpVtbl->CreateTable(object, (ITable**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_ITextModel[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_name, VT_EMPTY, vta_invoke_ITextModel_put_name},
  {"TableList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_TableList},
  {"fullName", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_fullName},
  {"Delete", 204, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_ITextModel_Delete},
  {"JoinList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_JoinList},
  {"FilterGroupWhere", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_FilterGroupWhere},
  {"FilterGroupHaving", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_FilterGroupHaving},
  {"FieldList", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_FieldList},
  {"Description", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_Description},
  {"Description", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_Description, VT_EMPTY, vta_invoke_ITextModel_put_Description},
  {"IsLoading", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsLoading},
  {"IsLoading", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsLoading, VT_EMPTY, vta_invoke_ITextModel_put_IsLoading},
  {"IsCountLine", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsCountLine},
  {"IsCountLine", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsCountLine, VT_EMPTY, vta_invoke_ITextModel_put_IsCountLine},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_UpdateFrequency},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_UpdateFrequency, VT_EMPTY, vta_invoke_ITextModel_put_UpdateFrequency},
  {"UpdateDate", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_ITextModel_get_UpdateDate},
  {"UpdateDate", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_UpdateDate, VT_EMPTY, vta_invoke_ITextModel_put_UpdateDate},
  {"InsertionType", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_InsertionType},
  {"InsertionType", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_InsertionType, VT_EMPTY, vta_invoke_ITextModel_put_InsertionType},
  {"IsTimeOut", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsTimeOut},
  {"IsTimeOut", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsTimeOut, VT_EMPTY, vta_invoke_ITextModel_put_IsTimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_ITextModel_get_TimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_TimeOut, VT_EMPTY, vta_invoke_ITextModel_put_TimeOut},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsSQLTableAutomaticallyNamed},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsSQLTableAutomaticallyNamed, VT_EMPTY, vta_invoke_ITextModel_put_IsSQLTableAutomaticallyNamed},
  {"SQLTableName", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_SQLTableName},
  {"SQLTableName", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_SQLTableName, VT_EMPTY, vta_invoke_ITextModel_put_SQLTableName},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_ITextModel_put_IsAutomaticSQLText},
  {"SQLText", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_SQLText},
  {"SQLText", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_SQLText, VT_EMPTY, vta_invoke_ITextModel_put_SQLText},
  {"AddTransformedField", 221, DISPATCH_METHOD, 5, vta_parameters_ITextModel_AddTransformedField, VT_DISPATCH, vta_invoke_ITextModel_AddTransformedField},
  {"AddTable", 222, DISPATCH_METHOD, 6, vta_parameters_ITextModel_AddTable, VT_DISPATCH, vta_invoke_ITextModel_AddTable},
  {"AddJoin", 223, DISPATCH_METHOD, 4, vta_parameters_ITextModel_AddJoin, VT_DISPATCH, vta_invoke_ITextModel_AddJoin},
  {"AddGroupField", 224, DISPATCH_METHOD, 2, vta_parameters_ITextModel_AddGroupField, VT_DISPATCH, vta_invoke_ITextModel_AddGroupField},
  {"AddFieldBI", 225, DISPATCH_METHOD, 2, vta_parameters_ITextModel_AddFieldBI, VT_DISPATCH, vta_invoke_ITextModel_AddFieldBI},
  {"IsExcelModel", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsExcelModel},
  {"IsTextModel", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsTextModel},
  {"IsConsoModel", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsConsoModel},
  {"AsExcelModel", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_AsExcelModel},
  {"AsTextModel", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_AsTextModel},
  {"AsConsoModel", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_AsConsoModel},
  {"type", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_type},
  {"folder", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_folder},
  {"AsModel", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_AsModel},
  {"IsModified", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsModified},
  {"QueryList", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_QueryList},
  {"AddQuery", 237, DISPATCH_METHOD, 1, vta_parameters_ITextModel_AddQuery, VT_DISPATCH, vta_invoke_ITextModel_AddQuery},
  {"VirtualLinkList", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_VirtualLinkList},
  {"AddVirtualLink", 239, DISPATCH_METHOD, 2, vta_parameters_ITextModel_AddVirtualLink, VT_DISPATCH, vta_invoke_ITextModel_AddVirtualLink},
  {"DuplicateTo", 240, DISPATCH_METHOD, 2, vta_parameters_ITextModel_DuplicateTo, VT_DISPATCH, vta_invoke_ITextModel_DuplicateTo},
  {"MoveTo", 241, DISPATCH_METHOD, 2, vta_parameters_ITextModel_MoveTo, VT_BOOL, vta_invoke_ITextModel_MoveTo},
  {"SourceConnection", 242, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_SourceConnection},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DeleteLinesIsAutomaticSQLText, VT_EMPTY, vta_invoke_ITextModel_put_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_DeleteLinesSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DeleteLinesSQLText, VT_EMPTY, vta_invoke_ITextModel_put_DeleteLinesSQLText},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_DeleteLinesField},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DeleteLinesField, VT_EMPTY, vta_invoke_ITextModel_put_DeleteLinesField},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_DeleteLinesOperator},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DeleteLinesOperator, VT_EMPTY, vta_invoke_ITextModel_put_DeleteLinesOperator},
  {"DeleteLinesValue1", 247, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_DeleteLinesValue1},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_DeleteLinesValue2},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DeleteLinesValue2, VT_EMPTY, vta_invoke_ITextModel_put_DeleteLinesValue2},
  {"Translation", 249, DISPATCH_PROPERTYGET, 1, vta_parameters_ITextModel_get_Translation, VT_BSTR, vta_invoke_ITextModel_get_Translation},
  {"Translation", 249, DISPATCH_PROPERTYPUT, 2, vta_parameters_ITextModel_put_Translation, VT_EMPTY, vta_invoke_ITextModel_put_Translation},
  {"DestinationPath", 250, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_DestinationPath},
  {"DestinationPath", 250, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_DestinationPath, VT_EMPTY, vta_invoke_ITextModel_put_DestinationPath},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsCSVWithLabel},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsCSVWithLabel, VT_EMPTY, vta_invoke_ITextModel_put_IsCSVWithLabel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsIncludeSourceModel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsIncludeSourceModel, VT_EMPTY, vta_invoke_ITextModel_put_IsIncludeSourceModel},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_CountMultipleRaws},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_CountMultipleRaws, VT_EMPTY, vta_invoke_ITextModel_put_CountMultipleRaws},
  {"InsertionDestination", 254, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_InsertionDestination},
  {"InsertionDestination", 254, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_InsertionDestination, VT_EMPTY, vta_invoke_ITextModel_put_InsertionDestination},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_get_KeyInsertUpdate},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_KeyInsertUpdate, VT_EMPTY, vta_invoke_ITextModel_put_KeyInsertUpdate},
  {"SourceFile", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_SourceFile},
  {"SourceFile", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_SourceFile, VT_EMPTY, vta_invoke_ITextModel_put_SourceFile},
  {"FullSourceFile", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_FullSourceFile},
  {"Separator", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITextModel_get_Separator},
  {"Separator", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_Separator, VT_EMPTY, vta_invoke_ITextModel_put_Separator},
  {"FirstLine", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_FirstLine},
  {"FirstLine", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_FirstLine, VT_EMPTY, vta_invoke_ITextModel_put_FirstLine},
  {"LabelLineNumber", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextModel_get_LabelLineNumber},
  {"LabelLineNumber", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_LabelLineNumber, VT_EMPTY, vta_invoke_ITextModel_put_LabelLineNumber},
  {"IsAutomaticFieldUpdate", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ITextModel_get_IsAutomaticFieldUpdate},
  {"IsAutomaticFieldUpdate", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITextModel_put_IsAutomaticFieldUpdate, VT_EMPTY, vta_invoke_ITextModel_put_IsAutomaticFieldUpdate},
  {"CreateTable", 307, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_ITextModel_CreateTable},
};
const VtaDispatchTable VtaDispatch_ITextModel = {vta_members_ITextModel, 92};

static HRESULT vta_invoke_IExcelModel_get_name(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_name(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_TableList(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_TableList(object, (ITableList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_fullName(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_fullName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_Delete(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IExcelModel_get_JoinList(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_JoinList(object, (IJoinList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_FieldList(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_FieldList(object, (IFieldBIList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsLoading(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsLoading(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsLoading[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCountLine(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCountLine(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsCountLine[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateFrequency(object, (FrequencyType*)&(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateFrequency(object, (FrequencyType)a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_UpdateFrequency[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateDate(object, &(*r).date);
}
static HRESULT vta_invoke_IExcelModel_put_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateDate(object, a[0].date);
}
static const VARTYPE vta_parameters_IExcelModel_put_UpdateDate[] = {VT_DATE};
static HRESULT vta_invoke_IExcelModel_get_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionType(object, (InsertionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionType(object, (InsertionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_InsertionType[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTimeOut(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsTimeOut(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsTimeOut[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_TimeOut(object, &(*r).date);
}
static HRESULT vta_invoke_IExcelModel_put_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_TimeOut(object, a[0].date);
}
static const VARTYPE vta_parameters_IExcelModel_put_TimeOut[] = {VT_DATE};
static HRESULT vta_invoke_IExcelModel_get_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLTableAutomaticallyNamed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLTableAutomaticallyNamed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsSQLTableAutomaticallyNamed[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLTableName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLTableName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_SQLTableName[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_AddTransformedField(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddTransformedField(object, a[0].bstrVal, (FieldType)a[1].lVal, a[2].lVal, a[3].bstrVal, a[4].boolVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddTransformedField[] = {VT_BSTR, VT_I4, VT_I4, VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_IExcelModel_AddTable(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddTable(object, a[0].bstrVal, a[1].bstrVal, a[2].lVal, a[3].lVal, a[4].lVal, a[5].lVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddTable[] = {VT_BSTR, VT_BSTR, VT_I4, VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_IExcelModel_AddJoin(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddJoin(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (JoinType)a[2].lVal, (OperatorType)a[3].lVal, (IJoin**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddJoin[] = {VT_DISPATCH, VT_DISPATCH, VT_I4, VT_I4};
static HRESULT vta_invoke_IExcelModel_AddGroupField(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddGroupField(object, a[0].bstrVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddGroupField[] = {VT_BSTR, VT_DISPATCH};
static HRESULT vta_invoke_IExcelModel_AddFieldBI(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddFieldBI(object, (IField*)a[0].pdispVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddFieldBI[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IExcelModel_get_IsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_get_IsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTextModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_get_IsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsConsoModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_get_AsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_AsExcelModel(object, (IExcelModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_AsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_AsTextModel(object, (ITextModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_AsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_AsConsoModel(object, (IConsoModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_type(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (ModelType*)&(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_get_folder(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_get_AsModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_AsModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_IsModified(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsModified(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_get_QueryList(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_QueryList(object, (IQueryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_AddQuery(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddQuery(object, a[0].bstrVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddQuery[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_VirtualLinkList(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_VirtualLinkList(object, (IVirtualLinkList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_AddVirtualLink(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->AddVirtualLink(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (IVirtualLink**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_AddVirtualLink[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IExcelModel_DuplicateTo(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->DuplicateTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_DuplicateTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IExcelModel_MoveTo(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->MoveTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_MoveTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_SourceConnection(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceConnection(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesIsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesIsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DeleteLinesIsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesSQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesSQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DeleteLinesSQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesField(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_put_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DeleteLinesField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DeleteLinesOperator[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesValue1(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_get_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesValue2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DeleteLinesValue2[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_DestinationPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_DestinationPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_DestinationPath[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCSVWithLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCSVWithLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsCSVWithLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsIncludeSourceModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsIncludeSourceModel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsIncludeSourceModel[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_CountMultipleRaws(object, &(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_CountMultipleRaws(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_CountMultipleRaws[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionDestination(object, (InsertionDestinationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionDestination(object, (InsertionDestinationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_InsertionDestination[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_KeyInsertUpdate(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IExcelModel_put_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_KeyInsertUpdate(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_KeyInsertUpdate[] = {VT_DISPATCH};
static HRESULT vta_invoke_IExcelModel_get_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_SourceFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_SourceFile[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_FullSourceFile(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_FullSourceFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_get_SheetNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SheetNumber(object, &(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_SheetNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_SheetNumber(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_SheetNumber[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_SheetName(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_SheetName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IExcelModel_put_SheetName(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_SheetName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_SheetName[] = {VT_BSTR};
static HRESULT vta_invoke_IExcelModel_get_IsChoiceByNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsChoiceByNumber(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsChoiceByNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsChoiceByNumber(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsChoiceByNumber[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_get_FirstLine(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_FirstLine(object, &(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_FirstLine(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_FirstLine(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_FirstLine[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_LabelLineNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_LabelLineNumber(object, &(*r).lVal);
}
static HRESULT vta_invoke_IExcelModel_put_LabelLineNumber(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_LabelLineNumber(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_LabelLineNumber[] = {VT_I4};
static HRESULT vta_invoke_IExcelModel_get_IsAutomaticFieldUpdate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticFieldUpdate(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IExcelModel_put_IsAutomaticFieldUpdate(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticFieldUpdate(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IExcelModel_put_IsAutomaticFieldUpdate[] = {VT_BOOL};
static HRESULT vta_invoke_IExcelModel_CreateTable(void* self, VARIANT* a, VARIANT* r) {
  IExcelModel* object = (IExcelModel*)self;
  (void)a;
  return object->lpVtbl->CreateTable(object, (ITable**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IExcelModel[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_name, VT_EMPTY, vta_invoke_IExcelModel_put_name},
  {"TableList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_TableList},
  {"fullName", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_fullName},
  {"Delete", 204, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IExcelModel_Delete},
  {"JoinList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_JoinList},
  {"FilterGroupWhere", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_FilterGroupWhere},
  {"FilterGroupHaving", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_FilterGroupHaving},
  {"FieldList", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_FieldList},
  {"Description", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_Description},
  {"Description", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_Description, VT_EMPTY, vta_invoke_IExcelModel_put_Description},
  {"IsLoading", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsLoading},
  {"IsLoading", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsLoading, VT_EMPTY, vta_invoke_IExcelModel_put_IsLoading},
  {"IsCountLine", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsCountLine},
  {"IsCountLine", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsCountLine, VT_EMPTY, vta_invoke_IExcelModel_put_IsCountLine},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_UpdateFrequency},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_UpdateFrequency, VT_EMPTY, vta_invoke_IExcelModel_put_UpdateFrequency},
  {"UpdateDate", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IExcelModel_get_UpdateDate},
  {"UpdateDate", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_UpdateDate, VT_EMPTY, vta_invoke_IExcelModel_put_UpdateDate},
  {"InsertionType", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_InsertionType},
  {"InsertionType", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_InsertionType, VT_EMPTY, vta_invoke_IExcelModel_put_InsertionType},
  {"IsTimeOut", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsTimeOut},
  {"IsTimeOut", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsTimeOut, VT_EMPTY, vta_invoke_IExcelModel_put_IsTimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IExcelModel_get_TimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_TimeOut, VT_EMPTY, vta_invoke_IExcelModel_put_TimeOut},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsSQLTableAutomaticallyNamed},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsSQLTableAutomaticallyNamed, VT_EMPTY, vta_invoke_IExcelModel_put_IsSQLTableAutomaticallyNamed},
  {"SQLTableName", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_SQLTableName},
  {"SQLTableName", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_SQLTableName, VT_EMPTY, vta_invoke_IExcelModel_put_SQLTableName},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_IExcelModel_put_IsAutomaticSQLText},
  {"SQLText", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_SQLText},
  {"SQLText", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_SQLText, VT_EMPTY, vta_invoke_IExcelModel_put_SQLText},
  {"AddTransformedField", 221, DISPATCH_METHOD, 5, vta_parameters_IExcelModel_AddTransformedField, VT_DISPATCH, vta_invoke_IExcelModel_AddTransformedField},
  {"AddTable", 222, DISPATCH_METHOD, 6, vta_parameters_IExcelModel_AddTable, VT_DISPATCH, vta_invoke_IExcelModel_AddTable},
  {"AddJoin", 223, DISPATCH_METHOD, 4, vta_parameters_IExcelModel_AddJoin, VT_DISPATCH, vta_invoke_IExcelModel_AddJoin},
  {"AddGroupField", 224, DISPATCH_METHOD, 2, vta_parameters_IExcelModel_AddGroupField, VT_DISPATCH, vta_invoke_IExcelModel_AddGroupField},
  {"AddFieldBI", 225, DISPATCH_METHOD, 2, vta_parameters_IExcelModel_AddFieldBI, VT_DISPATCH, vta_invoke_IExcelModel_AddFieldBI},
  {"IsExcelModel", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsExcelModel},
  {"IsTextModel", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsTextModel},
  {"IsConsoModel", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsConsoModel},
  {"AsExcelModel", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_AsExcelModel},
  {"AsTextModel", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_AsTextModel},
  {"AsConsoModel", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_AsConsoModel},
  {"type", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_type},
  {"folder", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_folder},
  {"AsModel", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_AsModel},
  {"IsModified", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsModified},
  {"QueryList", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_QueryList},
  {"AddQuery", 237, DISPATCH_METHOD, 1, vta_parameters_IExcelModel_AddQuery, VT_DISPATCH, vta_invoke_IExcelModel_AddQuery},
  {"VirtualLinkList", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_VirtualLinkList},
  {"AddVirtualLink", 239, DISPATCH_METHOD, 2, vta_parameters_IExcelModel_AddVirtualLink, VT_DISPATCH, vta_invoke_IExcelModel_AddVirtualLink},
  {"DuplicateTo", 240, DISPATCH_METHOD, 2, vta_parameters_IExcelModel_DuplicateTo, VT_DISPATCH, vta_invoke_IExcelModel_DuplicateTo},
  {"MoveTo", 241, DISPATCH_METHOD, 2, vta_parameters_IExcelModel_MoveTo, VT_BOOL, vta_invoke_IExcelModel_MoveTo},
  {"SourceConnection", 242, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_SourceConnection},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DeleteLinesIsAutomaticSQLText, VT_EMPTY, vta_invoke_IExcelModel_put_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_DeleteLinesSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DeleteLinesSQLText, VT_EMPTY, vta_invoke_IExcelModel_put_DeleteLinesSQLText},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_DeleteLinesField},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DeleteLinesField, VT_EMPTY, vta_invoke_IExcelModel_put_DeleteLinesField},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_DeleteLinesOperator},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DeleteLinesOperator, VT_EMPTY, vta_invoke_IExcelModel_put_DeleteLinesOperator},
  {"DeleteLinesValue1", 247, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_DeleteLinesValue1},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_DeleteLinesValue2},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DeleteLinesValue2, VT_EMPTY, vta_invoke_IExcelModel_put_DeleteLinesValue2},
  {"Translation", 249, DISPATCH_PROPERTYGET, 1, vta_parameters_IExcelModel_get_Translation, VT_BSTR, vta_invoke_IExcelModel_get_Translation},
  {"Translation", 249, DISPATCH_PROPERTYPUT, 2, vta_parameters_IExcelModel_put_Translation, VT_EMPTY, vta_invoke_IExcelModel_put_Translation},
  {"DestinationPath", 250, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_DestinationPath},
  {"DestinationPath", 250, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_DestinationPath, VT_EMPTY, vta_invoke_IExcelModel_put_DestinationPath},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsCSVWithLabel},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsCSVWithLabel, VT_EMPTY, vta_invoke_IExcelModel_put_IsCSVWithLabel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsIncludeSourceModel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsIncludeSourceModel, VT_EMPTY, vta_invoke_IExcelModel_put_IsIncludeSourceModel},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_CountMultipleRaws},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_CountMultipleRaws, VT_EMPTY, vta_invoke_IExcelModel_put_CountMultipleRaws},
  {"InsertionDestination", 254, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_InsertionDestination},
  {"InsertionDestination", 254, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_InsertionDestination, VT_EMPTY, vta_invoke_IExcelModel_put_InsertionDestination},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_get_KeyInsertUpdate},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_KeyInsertUpdate, VT_EMPTY, vta_invoke_IExcelModel_put_KeyInsertUpdate},
  {"SourceFile", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_SourceFile},
  {"SourceFile", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_SourceFile, VT_EMPTY, vta_invoke_IExcelModel_put_SourceFile},
  {"FullSourceFile", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_FullSourceFile},
  {"SheetNumber", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_SheetNumber},
  {"SheetNumber", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_SheetNumber, VT_EMPTY, vta_invoke_IExcelModel_put_SheetNumber},
  {"SheetName", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IExcelModel_get_SheetName},
  {"SheetName", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_SheetName, VT_EMPTY, vta_invoke_IExcelModel_put_SheetName},
  {"IsChoiceByNumber", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsChoiceByNumber},
  {"IsChoiceByNumber", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsChoiceByNumber, VT_EMPTY, vta_invoke_IExcelModel_put_IsChoiceByNumber},
  {"FirstLine", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_FirstLine},
  {"FirstLine", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_FirstLine, VT_EMPTY, vta_invoke_IExcelModel_put_FirstLine},
  {"LabelLineNumber", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IExcelModel_get_LabelLineNumber},
  {"LabelLineNumber", 307, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_LabelLineNumber, VT_EMPTY, vta_invoke_IExcelModel_put_LabelLineNumber},
  {"IsAutomaticFieldUpdate", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IExcelModel_get_IsAutomaticFieldUpdate},
  {"IsAutomaticFieldUpdate", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IExcelModel_put_IsAutomaticFieldUpdate, VT_EMPTY, vta_invoke_IExcelModel_put_IsAutomaticFieldUpdate},
  {"CreateTable", 309, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IExcelModel_CreateTable},
};
const VtaDispatchTable VtaDispatch_IExcelModel = {vta_members_IExcelModel, 96};

static HRESULT vta_invoke_ITextList_Add(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)r;
  return object->lpVtbl->Add(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITextList_Add[] = {VT_BSTR};
static HRESULT vta_invoke_ITextList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ITextList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_ITextList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_ITextList_Delete(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)r;
  return object->lpVtbl->Delete(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ITextList_Delete[] = {VT_I4};
static HRESULT vta_invoke_ITextList_get_Has(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  return object->lpVtbl->get_Has(object, a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ITextList_get_Has[] = {VT_BSTR};
static HRESULT vta_invoke_ITextList_get_Value(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  return object->lpVtbl->get_Value(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ITextList_get_Value[] = {VT_BSTR};
static HRESULT vta_invoke_ITextList_put_Value(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)r;
  return object->lpVtbl->put_Value(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_ITextList_put_Value[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_ITextList_Clear(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Clear(object);
}
static HRESULT vta_invoke_ITextList_SetValue(void* self, VARIANT* a, VARIANT* r) {
  ITextList* object = (ITextList*)self;
  (void)r;
  return object->lpVtbl->SetValue(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_ITextList_SetValue[] = {VT_BSTR, VT_BSTR};
static const VtaDispatchMember vta_members_ITextList[] = {
  {"Add", 201, DISPATCH_METHOD, 1, vta_parameters_ITextList_Add, VT_EMPTY, vta_invoke_ITextList_Add},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_ITextList_get_ByIndex, VT_BSTR, vta_invoke_ITextList_get_ByIndex},
  {"Count", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ITextList_get_Count},
  {"Delete", 204, DISPATCH_METHOD, 1, vta_parameters_ITextList_Delete, VT_EMPTY, vta_invoke_ITextList_Delete},
  {"Has", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_ITextList_get_Has, VT_BOOL, vta_invoke_ITextList_get_Has},
  {"Value", 206, DISPATCH_PROPERTYGET, 1, vta_parameters_ITextList_get_Value, VT_BSTR, vta_invoke_ITextList_get_Value},
  {"Value", 206, DISPATCH_PROPERTYPUT, 2, vta_parameters_ITextList_put_Value, VT_EMPTY, vta_invoke_ITextList_put_Value},
  {"Clear", 207, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_ITextList_Clear},
  {"SetValue", 208, DISPATCH_METHOD, 2, vta_parameters_ITextList_SetValue, VT_EMPTY, vta_invoke_ITextList_SetValue},
};
const VtaDispatchTable VtaDispatch_ITextList = {vta_members_ITextList, 9};

static HRESULT vta_invoke_IProjectList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IProjectList* object = (IProjectList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IProjectList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IProjectList* object = (IProjectList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IProject**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IProjectList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IProjectList* object = (IProjectList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IProject**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IProjectList* object = (IProjectList*)self;
  (void)a;
  return object->lpVtbl->AddNew(object, (IProject**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectList_Save(void* self, VARIANT* a, VARIANT* r) {
  IProjectList* object = (IProjectList*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static const VtaDispatchMember vta_members_IProjectList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IProjectList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectList_get_ByIndex, VT_DISPATCH, vta_invoke_IProjectList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectList_get_ByName, VT_DISPATCH, vta_invoke_IProjectList_get_ByName},
  {"AddNew", 204, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IProjectList_AddNew},
  {"Save", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectList_Save},
};
const VtaDispatchTable VtaDispatch_IProjectList = {vta_members_IProjectList, 5};

static HRESULT vta_invoke_IProject_Load(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  return object->lpVtbl->Load(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProject_Load[] = {VT_BOOL};
static HRESULT vta_invoke_IProject_get_name(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProject_put_name(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProject_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IProject_get_ConnectionList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_ConnectionList(object, (IConnectionList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_DW(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_DW(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_UserList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_UserList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_DistributedDirectoryList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectoryList(object, (IDistributedDirectoryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_KernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProject_put_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  return object->lpVtbl->put_KernfoldPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProject_put_KernfoldPath[] = {VT_BSTR};
static HRESULT vta_invoke_IProject_Delete(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IProject_get_NameAndKernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_NameAndKernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProject_get_IsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectMessenger(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProject_get_AsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectMessenger(object, (IProjectMessenger**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_IsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectBuilder(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProject_get_AsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectBuilder(object, (IProjectBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_IsETL(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProject_put_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  return object->lpVtbl->put_IsETL(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProject_put_IsETL[] = {VT_BOOL};
static HRESULT vta_invoke_IProject_LoadUserList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->LoadUserList(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProject_get_IsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectWeb(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProject_get_AsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectWeb(object, (IProjectWeb**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_get_LanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_LanguageList(object, (ILanguageList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_SaveLanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveLanguageList(object);
}
static HRESULT vta_invoke_IProject_get_I18nEntity(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  return object->lpVtbl->get_I18nEntity(object, (I18nType)a[0].lVal, (II18nEntity**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProject_get_I18nEntity[] = {VT_I4};
static HRESULT vta_invoke_IProject_get_Attributs(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)a;
  return object->lpVtbl->get_Attributs(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProject_SaveProperties(void* self, VARIANT* a, VARIANT* r) {
  IProject* object = (IProject*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveProperties(object);
}
static const VtaDispatchMember vta_members_IProject[] = {
  {"Load", 201, DISPATCH_METHOD, 1, vta_parameters_IProject_Load, VT_EMPTY, vta_invoke_IProject_Load},
  {"name", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProject_get_name},
  {"name", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProject_put_name, VT_EMPTY, vta_invoke_IProject_put_name},
  {"ConnectionList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_ConnectionList},
  {"DW", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_DW},
  {"UserList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_UserList},
  {"DistributedDirectoryList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_DistributedDirectoryList},
  {"KernfoldPath", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProject_get_KernfoldPath},
  {"KernfoldPath", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProject_put_KernfoldPath, VT_EMPTY, vta_invoke_IProject_put_KernfoldPath},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProject_Delete},
  {"NameAndKernfoldPath", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProject_get_NameAndKernfoldPath},
  {"IsProjectMessenger", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProject_get_IsProjectMessenger},
  {"AsProjectMessenger", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_AsProjectMessenger},
  {"IsProjectBuilder", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProject_get_IsProjectBuilder},
  {"AsProjectBuilder", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_AsProjectBuilder},
  {"IsETL", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProject_get_IsETL},
  {"IsETL", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProject_put_IsETL, VT_EMPTY, vta_invoke_IProject_put_IsETL},
  {"LoadUserList", 215, DISPATCH_METHOD, 0, NULL, VT_BOOL, vta_invoke_IProject_LoadUserList},
  {"IsProjectWeb", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProject_get_IsProjectWeb},
  {"AsProjectWeb", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_AsProjectWeb},
  {"LanguageList", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_LanguageList},
  {"SaveLanguageList", 219, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProject_SaveLanguageList},
  {"I18nEntity", 220, DISPATCH_PROPERTYGET, 1, vta_parameters_IProject_get_I18nEntity, VT_DISPATCH, vta_invoke_IProject_get_I18nEntity},
  {"Attributs", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProject_get_Attributs},
  {"SaveProperties", 222, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProject_SaveProperties},
};
const VtaDispatchTable VtaDispatch_IProject = {vta_members_IProject, 25};

static HRESULT vta_invoke_IApplicationBuilder_get_Version(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_Version(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationBuilder_get_ProjectList(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_ProjectList(object, (IProjectList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationBuilder_get_IsUsesExcel(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsUsesExcel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IApplicationBuilder_put_IsUsesExcel(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsUsesExcel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IApplicationBuilder_put_IsUsesExcel[] = {VT_BOOL};
static HRESULT vta_invoke_IApplicationBuilder_get_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_CurrentProject(object, (IProjectBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationBuilder_put_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)r;
  return object->lpVtbl->put_CurrentProject(object, (IProjectBuilder*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IApplicationBuilder_put_CurrentProject[] = {VT_DISPATCH};
static HRESULT vta_invoke_IApplicationBuilder_get_Publisher(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_Publisher(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationBuilder_get_Preference(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_Preference(object, (IPreferenceBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationBuilder_get_IsExcelVisible(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IApplicationBuilder_put_IsExcelVisible(void* self, VARIANT* a, VARIANT* r) {
  IApplicationBuilder* object = (IApplicationBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsExcelVisible(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IApplicationBuilder_put_IsExcelVisible[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IApplicationBuilder[] = {
  {"Version", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationBuilder_get_Version},
  {"ProjectList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationBuilder_get_ProjectList},
  {"CurrentProject", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationBuilder_get_CurrentProject},
  {"CurrentProject", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IApplicationBuilder_put_CurrentProject, VT_EMPTY, vta_invoke_IApplicationBuilder_put_CurrentProject},
  {"IsUsesExcel", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IApplicationBuilder_get_IsUsesExcel},
  {"IsUsesExcel", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IApplicationBuilder_put_IsUsesExcel, VT_EMPTY, vta_invoke_IApplicationBuilder_put_IsUsesExcel},
  {"Publisher", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationBuilder_get_Publisher},
  {"Preference", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationBuilder_get_Preference},
  {"IsExcelVisible", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IApplicationBuilder_get_IsExcelVisible},
  {"IsExcelVisible", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IApplicationBuilder_put_IsExcelVisible, VT_EMPTY, vta_invoke_IApplicationBuilder_put_IsExcelVisible},
};
const VtaDispatchTable VtaDispatch_IApplicationBuilder = {vta_members_IApplicationBuilder, 10};

static HRESULT vta_invoke_IProjectBuilder_Load(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  return object->lpVtbl->Load(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_Load[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectBuilder_get_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectBuilder_put_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectBuilder_get_ConnectionList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_ConnectionList(object, (IConnectionList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_DW(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_DW(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_UserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_UserList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_DistributedDirectoryList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectoryList(object, (IDistributedDirectoryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_KernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectBuilder_put_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  return object->lpVtbl->put_KernfoldPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_put_KernfoldPath[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectBuilder_Delete(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IProjectBuilder_get_NameAndKernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_NameAndKernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_IsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectMessenger(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_AsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectMessenger(object, (IProjectMessenger**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_IsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectBuilder(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_AsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectBuilder(object, (IProjectBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsETL(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectBuilder_put_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsETL(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_put_IsETL[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectBuilder_LoadUserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->LoadUserList(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_IsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectWeb(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_AsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectWeb(object, (IProjectWeb**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_get_LanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_LanguageList(object, (ILanguageList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_SaveLanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveLanguageList(object);
}
static HRESULT vta_invoke_IProjectBuilder_get_I18nEntity(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  return object->lpVtbl->get_I18nEntity(object, (I18nType)a[0].lVal, (II18nEntity**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_get_I18nEntity[] = {VT_I4};
static HRESULT vta_invoke_IProjectBuilder_get_Attributs(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_Attributs(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_SaveProperties(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveProperties(object);
}
static HRESULT vta_invoke_IProjectBuilder_get_Report(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)a;
  return object->lpVtbl->get_Report(object, (IReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectBuilder_LoadWithUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectBuilder* object = (IProjectBuilder*)self;
  (void)r;
  return object->lpVtbl->LoadWithUser(object, a[0].boolVal, (IUser*)a[1].pdispVal);
}
static const VARTYPE vta_parameters_IProjectBuilder_LoadWithUser[] = {VT_BOOL, VT_DISPATCH};
static const VtaDispatchMember vta_members_IProjectBuilder[] = {
  {"Load", 201, DISPATCH_METHOD, 1, vta_parameters_IProjectBuilder_Load, VT_EMPTY, vta_invoke_IProjectBuilder_Load},
  {"name", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectBuilder_get_name},
  {"name", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectBuilder_put_name, VT_EMPTY, vta_invoke_IProjectBuilder_put_name},
  {"ConnectionList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_ConnectionList},
  {"DW", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_DW},
  {"UserList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_UserList},
  {"DistributedDirectoryList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_DistributedDirectoryList},
  {"KernfoldPath", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectBuilder_get_KernfoldPath},
  {"KernfoldPath", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectBuilder_put_KernfoldPath, VT_EMPTY, vta_invoke_IProjectBuilder_put_KernfoldPath},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectBuilder_Delete},
  {"NameAndKernfoldPath", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectBuilder_get_NameAndKernfoldPath},
  {"IsProjectMessenger", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectBuilder_get_IsProjectMessenger},
  {"AsProjectMessenger", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_AsProjectMessenger},
  {"IsProjectBuilder", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectBuilder_get_IsProjectBuilder},
  {"AsProjectBuilder", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_AsProjectBuilder},
  {"IsETL", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectBuilder_get_IsETL},
  {"IsETL", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectBuilder_put_IsETL, VT_EMPTY, vta_invoke_IProjectBuilder_put_IsETL},
  {"LoadUserList", 215, DISPATCH_METHOD, 0, NULL, VT_BOOL, vta_invoke_IProjectBuilder_LoadUserList},
  {"IsProjectWeb", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectBuilder_get_IsProjectWeb},
  {"AsProjectWeb", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_AsProjectWeb},
  {"LanguageList", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_LanguageList},
  {"SaveLanguageList", 219, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectBuilder_SaveLanguageList},
  {"I18nEntity", 220, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectBuilder_get_I18nEntity, VT_DISPATCH, vta_invoke_IProjectBuilder_get_I18nEntity},
  {"Attributs", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_Attributs},
  {"SaveProperties", 222, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectBuilder_SaveProperties},
  {"Report", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectBuilder_get_Report},
  {"LoadWithUser", 302, DISPATCH_METHOD, 2, vta_parameters_IProjectBuilder_LoadWithUser, VT_EMPTY, vta_invoke_IProjectBuilder_LoadWithUser},
};
const VtaDispatchTable VtaDispatch_IProjectBuilder = {vta_members_IProjectBuilder, 27};

static HRESULT vta_invoke_IReport_get_DistributedDirectory(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectory(object, (IDistributedDirectory**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_put_DistributedDirectory(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_DistributedDirectory(object, (IDistributedDirectory*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IReport_put_DistributedDirectory[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_get_Model(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_Model(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_put_Model(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_Model(object, (IModel*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IReport_put_Model[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_get_Type_(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_Type_(object, (ReportType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_Type_(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_Type_(object, (ReportType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_Type_[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_IndicatorAlignment(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IndicatorAlignment(object, (AlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_IndicatorAlignment(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IndicatorAlignment(object, (AlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_IndicatorAlignment[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_CellAlignment(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_CellAlignment(object, (AlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_CellAlignment(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_CellAlignment(object, (AlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_CellAlignment[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_IsRowLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsRowLabels(object, r);
}
static HRESULT vta_invoke_IReport_put_IsRowLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsRowLabels(object, a[0]);
}
static const VARTYPE vta_parameters_IReport_put_IsRowLabels[] = {VT_VARIANT};
static HRESULT vta_invoke_IReport_get_IsColumnLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsColumnLabels(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsColumnLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsColumnLabels(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsColumnLabels[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsIndicatorLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsIndicatorLabels(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsIndicatorLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsIndicatorLabels(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsIndicatorLabels[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsListingLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsListingLabels(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsListingLabels(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsListingLabels(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsListingLabels[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAutomaticFilter(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAutomaticFilter(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticFilter(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAutomaticFilter[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsZebraFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsZebraFormat(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsZebraFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsZebraFormat(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsZebraFormat[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsRunWithChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsRunWithChart(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsRunWithChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsRunWithChart(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsRunWithChart[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsWithoutdrawTotals(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsWithoutdrawTotals(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsWithoutdrawTotals(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsWithoutdrawTotals(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsWithoutdrawTotals[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsTimestamp(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsTimestamp(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsTimestamp(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsTimestamp(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsTimestamp[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsResizeColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsResizeColumns(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsResizeColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsResizeColumns(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsResizeColumns[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsMergeCells(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsMergeCells(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsMergeCells(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsMergeCells(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsMergeCells[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDrillUpRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDrillUpRows(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDrillUpRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDrillUpRows(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDrillUpRows[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDrillUpColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDrillUpColumns(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDrillUpColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDrillUpColumns(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDrillUpColumns[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDistinct(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDistinct(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDistinct(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDistinct(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDistinct[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAssignFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAssignFormat(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAssignFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAssignFormat(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAssignFormat[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAssignDisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAssignDisplayFormat(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAssignDisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAssignDisplayFormat(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAssignDisplayFormat[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_ChartTitle(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ChartTitle(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_ChartTitle(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ChartTitle(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_ChartTitle[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_IsAreaOnEachField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAreaOnEachField(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAreaOnEachField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAreaOnEachField(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAreaOnEachField[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAreaWholeListing(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAreaWholeListing(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAreaWholeListing(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAreaWholeListing(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAreaWholeListing[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_AreaName(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_AreaName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_AreaName(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_AreaName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_AreaName[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_IsHypertextLinks(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsHypertextLinks(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsHypertextLinks(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsHypertextLinks(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsHypertextLinks[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDisplayAllValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayAllValue(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayAllValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayAllValue(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayAllValue[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAutomaticDisplayFilterValues(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticDisplayFilterValues(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAutomaticDisplayFilterValues(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticDisplayFilterValues(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAutomaticDisplayFilterValues[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsEmptyReport(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsEmptyReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsEmptyReport(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsEmptyReport(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsEmptyReport[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAddDeleteRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAddDeleteRows(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAddDeleteRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAddDeleteRows(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAddDeleteRows[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsAddDeleteColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAddDeleteColumns(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAddDeleteColumns(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAddDeleteColumns(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAddDeleteColumns[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_LoadFromFile(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->LoadFromFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_LoadFromFile[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_SaveToFile(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->SaveToFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_SaveToFile[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_RowFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_RowFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_ColumnFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ColumnFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_IndicatorFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IndicatorFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_ListingFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ListingFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_CellFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_CellFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_BreakingFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_BreakingFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_AddRowField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddRowField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddRowField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_AddColumnField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddColumnField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddColumnField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_AddIndicatorField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddIndicatorField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddIndicatorField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_AddListingField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddListingField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddListingField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_AddCellField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddCellField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddCellField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_AddBreakingField(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->AddBreakingField(object, (IFieldBI*)a[0].pdispVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_AddBreakingField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_get_HasReportSelected(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_HasReportSelected(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_Load(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Load(object);
}
static HRESULT vta_invoke_IReport_Execute(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->Execute(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_Execute[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_CellFormat(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->get_CellFormat(object, (CellDispositionType)a[0].lVal, (ICellFormat**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_get_CellFormat[] = {VT_I4};
static HRESULT vta_invoke_IReport_CreateReport(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->CreateReport(object, (IBreakingCellArray**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_ChartType(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ChartType(object, (ChartType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ChartType(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ChartType(object, (ChartType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ChartType[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_ChartSubType(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ChartSubType(object, (ChartSubType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ChartSubType(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ChartSubType(object, (ChartSubType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ChartSubType[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_IsChart3D(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsChart3D(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsChart3D(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsChart3D(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsChart3D[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_IsMaster(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsMaster(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsMaster(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsMaster(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsMaster[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDetail(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDetail(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDetail(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDetail(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDetail[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_DetailSheetList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_DetailSheetList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_Connect(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Connect(object);
}
static HRESULT vta_invoke_IReport_Disconnect(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Disconnect(object);
}
static HRESULT vta_invoke_IReport_get_IsConnected(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsConnected(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_DefaultConditionValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_DefaultConditionValue(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_DefaultConditionValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_DefaultConditionValue(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_DefaultConditionValue[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_RowPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_RowPosition(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_RowPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_RowPosition(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_RowPosition[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_ColumnPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ColumnPosition(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ColumnPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ColumnPosition(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ColumnPosition[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_name(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_SelectedValues(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_SelectedValues(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_ConditionFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ConditionFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_GetRecordList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->GetRecordList(object, (IRecordList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_GetValueFromWorkbook(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->GetValueFromWorkbook(object);
}
static HRESULT vta_invoke_IReport_get_HorizontalAlignement(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_HorizontalAlignement(object, (HorizontalAlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_HorizontalAlignement(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_HorizontalAlignement(object, (HorizontalAlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_HorizontalAlignement[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_VerticalAlignement(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_VerticalAlignement(object, (VerticalAlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_VerticalAlignement(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_VerticalAlignement(object, (VerticalAlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_VerticalAlignement[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_Title(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_Title(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_Title(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_Title(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_Title[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_BreakingFilterDisposition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_BreakingFilterDisposition(object, (BreakingFilterDispositionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_BreakingFilterDisposition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_BreakingFilterDisposition(object, (BreakingFilterDispositionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_BreakingFilterDisposition[] = {VT_I4};
static HRESULT vta_invoke_IReport_GetFilterBreakingAlertTab(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->GetFilterBreakingAlertTab(object, (ICellArray*)a[0].pdispVal, (ICellArray**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_GetFilterBreakingAlertTab[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_get_IsDetailOf(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->get_IsDetailOf(object, (IReport*)a[0].pdispVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IReport_get_IsDetailOf[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_ZoomMasterDetail(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->ZoomMasterDetail(object, (IRecord_*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IReport_ZoomMasterDetail[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReport_NewRecord(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->NewRecord(object, a[0].bstrVal, (IRecord_**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReport_NewRecord[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_LoadError(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_LoadError(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_IsAnimatedChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAnimatedChart(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsAnimatedChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAnimatedChart(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsAnimatedChart[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDisplayValueChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayValueChart(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayValueChart(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayValueChart(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayValueChart[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_LabelValueMin(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_LabelValueMin(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_LabelValueMin(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_LabelValueMin(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_LabelValueMin[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_LabelValueMax(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_LabelValueMax(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_LabelValueMax(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_LabelValueMax(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_LabelValueMax[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_BackChartColor(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_BackChartColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_BackChartColor(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_BackChartColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_BackChartColor[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_BackChartColorHTML(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_BackChartColorHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_IsLegend(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsLegend(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsLegend(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsLegend(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsLegend[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_LegendPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_LegendPosition(object, (LegendPositionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_LegendPosition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_LegendPosition(object, (LegendPositionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_LegendPosition[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_IsDisplayAbscissaLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayAbscissaLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayAbscissaLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayAbscissaLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayAbscissaLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDisplayOrdinateLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayOrdinateLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayOrdinateLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayOrdinateLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayOrdinateLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_CountDisplayAbscissaValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_CountDisplayAbscissaValue(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_CountDisplayAbscissaValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_CountDisplayAbscissaValue(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_CountDisplayAbscissaValue[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_ThresholdColorFieldList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ThresholdColorFieldList(object, (IFieldReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_ChartWidth(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ChartWidth(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ChartWidth(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ChartWidth(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ChartWidth[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_ChartHeight(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ChartHeight(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ChartHeight(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ChartHeight(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ChartHeight[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_DefaultDisplayValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_DefaultDisplayValue(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_ListHeight(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ListHeight(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_ListHeight(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ListHeight(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_ListHeight[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_IsTitleEmpty(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsTitleEmpty(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_IsDisplayLegendLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayLegendLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayLegendLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayLegendLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayLegendLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDisplayAll(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayAll(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsDisplayAll(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayAll(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsDisplayAll[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_GetTimestamp(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->GetTimestamp(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_IsUseCondition(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  return object->lpVtbl->IsUseCondition(object, a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IReport_IsUseCondition[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_Rank(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_Rank(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_get_ValueMinOrdinate(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ValueMinOrdinate(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_ValueMinOrdinate(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ValueMinOrdinate(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_ValueMinOrdinate[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_ValueMaxOrdinate(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ValueMaxOrdinate(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_ValueMaxOrdinate(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_ValueMaxOrdinate(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_ValueMaxOrdinate[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_IsWithTrend(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsWithTrend(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsWithTrend(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsWithTrend(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsWithTrend[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_TrendValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_TrendValue(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_TrendValue(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_TrendValue(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_TrendValue[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_TrendLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_TrendLabel(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_put_TrendLabel(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_TrendLabel(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReport_put_TrendLabel[] = {VT_BSTR};
static HRESULT vta_invoke_IReport_get_TrendColor(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_TrendColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_TrendColor(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_TrendColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_TrendColor[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_TrendColorHTML(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_TrendColorHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_CreateReportAsync(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->CreateReportAsync(object);
}
static HRESULT vta_invoke_IReport_get_IsCreateReportAsyncBusy(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCreateReportAsyncBusy(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_ResultCreateReportAsync(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ResultCreateReportAsync(object, (IBreakingCellArray**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_IsFieldAreaConditionVisible(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldAreaConditionVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsFieldAreaConditionVisible(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsFieldAreaConditionVisible(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsFieldAreaConditionVisible[] = {VT_BOOL};
static HRESULT vta_invoke_IReport_get_IsDisplayUpdateButton(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayUpdateButton(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_IsCreateReportAsyncError(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCreateReportAsyncError(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_CreateReportAsyncErrorMessage(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_CreateReportAsyncErrorMessage(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_GetRecordListAsync(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->GetRecordListAsync(object);
}
static HRESULT vta_invoke_IReport_get_IsGetRecordListAsyncBusy(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsGetRecordListAsyncBusy(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_IsGetRecordListAsyncError(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsGetRecordListAsyncError(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_GetRecordListAsyncErrorMessage(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_GetRecordListAsyncErrorMessage(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReport_get_ResultGetRecordListAsync(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_ResultGetRecordListAsync(object, (IRecordList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_Margin(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_Margin(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReport_put_Margin(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_Margin(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IReport_put_Margin[] = {VT_I4};
static HRESULT vta_invoke_IReport_get_IsMultiReport(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsMultiReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_get_SubReportList(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_SubReportList(object, (IReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReport_get_IsResizeRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)a;
  return object->lpVtbl->get_IsResizeRows(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReport_put_IsResizeRows(void* self, VARIANT* a, VARIANT* r) {
  IReport* object = (IReport*)self;
  (void)r;
  return object->lpVtbl->put_IsResizeRows(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReport_put_IsResizeRows[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IReport[] = {
  {"DistributedDirectory", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_DistributedDirectory},
  {"DistributedDirectory", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_DistributedDirectory, VT_EMPTY, vta_invoke_IReport_put_DistributedDirectory},
  {"Model", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_Model},
  {"Model", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_Model, VT_EMPTY, vta_invoke_IReport_put_Model},
  {"Type_", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_Type_},
  {"Type_", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_Type_, VT_EMPTY, vta_invoke_IReport_put_Type_},
  {"FilterGroupWhere", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_FilterGroupWhere},
  {"FilterGroupHaving", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_FilterGroupHaving},
  {"IndicatorAlignment", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_IndicatorAlignment},
  {"IndicatorAlignment", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IndicatorAlignment, VT_EMPTY, vta_invoke_IReport_put_IndicatorAlignment},
  {"CellAlignment", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_CellAlignment},
  {"CellAlignment", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_CellAlignment, VT_EMPTY, vta_invoke_IReport_put_CellAlignment},
  {"IsRowLabels", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_VARIANT, vta_invoke_IReport_get_IsRowLabels},
  {"IsRowLabels", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsRowLabels, VT_EMPTY, vta_invoke_IReport_put_IsRowLabels},
  {"IsColumnLabels", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsColumnLabels},
  {"IsColumnLabels", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsColumnLabels, VT_EMPTY, vta_invoke_IReport_put_IsColumnLabels},
  {"IsIndicatorLabels", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsIndicatorLabels},
  {"IsIndicatorLabels", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsIndicatorLabels, VT_EMPTY, vta_invoke_IReport_put_IsIndicatorLabels},
  {"IsListingLabels", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsListingLabels},
  {"IsListingLabels", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsListingLabels, VT_EMPTY, vta_invoke_IReport_put_IsListingLabels},
  {"IsAutomaticFilter", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAutomaticFilter},
  {"IsAutomaticFilter", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAutomaticFilter, VT_EMPTY, vta_invoke_IReport_put_IsAutomaticFilter},
  {"IsZebraFormat", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsZebraFormat},
  {"IsZebraFormat", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsZebraFormat, VT_EMPTY, vta_invoke_IReport_put_IsZebraFormat},
  {"IsRunWithChart", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsRunWithChart},
  {"IsRunWithChart", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsRunWithChart, VT_EMPTY, vta_invoke_IReport_put_IsRunWithChart},
  {"IsWithoutdrawTotals", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsWithoutdrawTotals},
  {"IsWithoutdrawTotals", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsWithoutdrawTotals, VT_EMPTY, vta_invoke_IReport_put_IsWithoutdrawTotals},
  {"IsTimestamp", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsTimestamp},
  {"IsTimestamp", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsTimestamp, VT_EMPTY, vta_invoke_IReport_put_IsTimestamp},
  {"IsResizeColumns", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsResizeColumns},
  {"IsResizeColumns", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsResizeColumns, VT_EMPTY, vta_invoke_IReport_put_IsResizeColumns},
  {"IsMergeCells", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsMergeCells},
  {"IsMergeCells", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsMergeCells, VT_EMPTY, vta_invoke_IReport_put_IsMergeCells},
  {"IsDrillUpRows", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDrillUpRows},
  {"IsDrillUpRows", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDrillUpRows, VT_EMPTY, vta_invoke_IReport_put_IsDrillUpRows},
  {"IsDrillUpColumns", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDrillUpColumns},
  {"IsDrillUpColumns", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDrillUpColumns, VT_EMPTY, vta_invoke_IReport_put_IsDrillUpColumns},
  {"IsDistinct", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDistinct},
  {"IsDistinct", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDistinct, VT_EMPTY, vta_invoke_IReport_put_IsDistinct},
  {"IsAssignFormat", 222, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAssignFormat},
  {"IsAssignFormat", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAssignFormat, VT_EMPTY, vta_invoke_IReport_put_IsAssignFormat},
  {"IsAssignDisplayFormat", 223, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAssignDisplayFormat},
  {"IsAssignDisplayFormat", 223, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAssignDisplayFormat, VT_EMPTY, vta_invoke_IReport_put_IsAssignDisplayFormat},
  {"ChartTitle", 224, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_ChartTitle},
  {"ChartTitle", 224, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ChartTitle, VT_EMPTY, vta_invoke_IReport_put_ChartTitle},
  {"IsAreaOnEachField", 225, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAreaOnEachField},
  {"IsAreaOnEachField", 225, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAreaOnEachField, VT_EMPTY, vta_invoke_IReport_put_IsAreaOnEachField},
  {"IsAreaWholeListing", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAreaWholeListing},
  {"IsAreaWholeListing", 226, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAreaWholeListing, VT_EMPTY, vta_invoke_IReport_put_IsAreaWholeListing},
  {"AreaName", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_AreaName},
  {"AreaName", 227, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_AreaName, VT_EMPTY, vta_invoke_IReport_put_AreaName},
  {"IsHypertextLinks", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsHypertextLinks},
  {"IsHypertextLinks", 228, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsHypertextLinks, VT_EMPTY, vta_invoke_IReport_put_IsHypertextLinks},
  {"IsDisplayAllValue", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayAllValue},
  {"IsDisplayAllValue", 229, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayAllValue, VT_EMPTY, vta_invoke_IReport_put_IsDisplayAllValue},
  {"IsAutomaticDisplayFilterValues", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAutomaticDisplayFilterValues},
  {"IsAutomaticDisplayFilterValues", 230, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAutomaticDisplayFilterValues, VT_EMPTY, vta_invoke_IReport_put_IsAutomaticDisplayFilterValues},
  {"IsEmptyReport", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsEmptyReport},
  {"IsEmptyReport", 231, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsEmptyReport, VT_EMPTY, vta_invoke_IReport_put_IsEmptyReport},
  {"IsAddDeleteRows", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAddDeleteRows},
  {"IsAddDeleteRows", 232, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAddDeleteRows, VT_EMPTY, vta_invoke_IReport_put_IsAddDeleteRows},
  {"IsAddDeleteColumns", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAddDeleteColumns},
  {"IsAddDeleteColumns", 233, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAddDeleteColumns, VT_EMPTY, vta_invoke_IReport_put_IsAddDeleteColumns},
  {"LoadFromFile", 234, DISPATCH_METHOD, 1, vta_parameters_IReport_LoadFromFile, VT_EMPTY, vta_invoke_IReport_LoadFromFile},
  {"SaveToFile", 235, DISPATCH_METHOD, 1, vta_parameters_IReport_SaveToFile, VT_EMPTY, vta_invoke_IReport_SaveToFile},
  {"RowFieldList", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_RowFieldList},
  {"ColumnFieldList", 237, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ColumnFieldList},
  {"IndicatorFieldList", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_IndicatorFieldList},
  {"ListingFieldList", 239, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ListingFieldList},
  {"CellFieldList", 240, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_CellFieldList},
  {"BreakingFieldList", 241, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_BreakingFieldList},
  {"AddRowField", 242, DISPATCH_METHOD, 1, vta_parameters_IReport_AddRowField, VT_DISPATCH, vta_invoke_IReport_AddRowField},
  {"AddColumnField", 243, DISPATCH_METHOD, 1, vta_parameters_IReport_AddColumnField, VT_DISPATCH, vta_invoke_IReport_AddColumnField},
  {"AddIndicatorField", 244, DISPATCH_METHOD, 1, vta_parameters_IReport_AddIndicatorField, VT_DISPATCH, vta_invoke_IReport_AddIndicatorField},
  {"AddListingField", 245, DISPATCH_METHOD, 1, vta_parameters_IReport_AddListingField, VT_DISPATCH, vta_invoke_IReport_AddListingField},
  {"AddCellField", 246, DISPATCH_METHOD, 1, vta_parameters_IReport_AddCellField, VT_DISPATCH, vta_invoke_IReport_AddCellField},
  {"AddBreakingField", 247, DISPATCH_METHOD, 1, vta_parameters_IReport_AddBreakingField, VT_DISPATCH, vta_invoke_IReport_AddBreakingField},
  {"HasReportSelected", 248, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_HasReportSelected},
  {"Load", 249, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_Load},
  {"Execute", 250, DISPATCH_METHOD, 1, vta_parameters_IReport_Execute, VT_EMPTY, vta_invoke_IReport_Execute},
  {"CellFormat", 251, DISPATCH_PROPERTYGET, 1, vta_parameters_IReport_get_CellFormat, VT_DISPATCH, vta_invoke_IReport_get_CellFormat},
  {"CreateReport", 252, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IReport_CreateReport},
  {"ChartType", 253, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ChartType},
  {"ChartType", 253, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ChartType, VT_EMPTY, vta_invoke_IReport_put_ChartType},
  {"ChartSubType", 254, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ChartSubType},
  {"ChartSubType", 254, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ChartSubType, VT_EMPTY, vta_invoke_IReport_put_ChartSubType},
  {"IsChart3D", 255, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsChart3D},
  {"IsChart3D", 255, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsChart3D, VT_EMPTY, vta_invoke_IReport_put_IsChart3D},
  {"SQLText", 256, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_SQLText},
  {"IsMaster", 257, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsMaster},
  {"IsMaster", 257, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsMaster, VT_EMPTY, vta_invoke_IReport_put_IsMaster},
  {"IsDetail", 258, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDetail},
  {"IsDetail", 258, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDetail, VT_EMPTY, vta_invoke_IReport_put_IsDetail},
  {"DetailSheetList", 259, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_DetailSheetList},
  {"Connect", 260, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_Connect},
  {"Disconnect", 261, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_Disconnect},
  {"IsConnected", 262, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsConnected},
  {"DefaultConditionValue", 263, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_DefaultConditionValue},
  {"DefaultConditionValue", 263, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_DefaultConditionValue, VT_EMPTY, vta_invoke_IReport_put_DefaultConditionValue},
  {"RowPosition", 264, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_RowPosition},
  {"RowPosition", 264, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_RowPosition, VT_EMPTY, vta_invoke_IReport_put_RowPosition},
  {"ColumnPosition", 265, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ColumnPosition},
  {"ColumnPosition", 265, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ColumnPosition, VT_EMPTY, vta_invoke_IReport_put_ColumnPosition},
  {"name", 266, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_name},
  {"SelectedValues", 267, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_SelectedValues},
  {"ConditionFieldList", 268, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ConditionFieldList},
  {"GetRecordList", 269, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IReport_GetRecordList},
  {"GetValueFromWorkbook", 270, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_GetValueFromWorkbook},
  {"HorizontalAlignement", 271, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_HorizontalAlignement},
  {"HorizontalAlignement", 271, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_HorizontalAlignement, VT_EMPTY, vta_invoke_IReport_put_HorizontalAlignement},
  {"VerticalAlignement", 272, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_VerticalAlignement},
  {"VerticalAlignement", 272, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_VerticalAlignement, VT_EMPTY, vta_invoke_IReport_put_VerticalAlignement},
  {"Title", 273, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_Title},
  {"Title", 273, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_Title, VT_EMPTY, vta_invoke_IReport_put_Title},
  {"BreakingFilterDisposition", 274, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_BreakingFilterDisposition},
  {"BreakingFilterDisposition", 274, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_BreakingFilterDisposition, VT_EMPTY, vta_invoke_IReport_put_BreakingFilterDisposition},
  {"GetFilterBreakingAlertTab", 275, DISPATCH_METHOD, 1, vta_parameters_IReport_GetFilterBreakingAlertTab, VT_DISPATCH, vta_invoke_IReport_GetFilterBreakingAlertTab},
  {"IsDetailOf", 276, DISPATCH_PROPERTYGET, 1, vta_parameters_IReport_get_IsDetailOf, VT_BOOL, vta_invoke_IReport_get_IsDetailOf},
  {"ZoomMasterDetail", 277, DISPATCH_METHOD, 1, vta_parameters_IReport_ZoomMasterDetail, VT_EMPTY, vta_invoke_IReport_ZoomMasterDetail},
  {"NewRecord", 278, DISPATCH_METHOD, 1, vta_parameters_IReport_NewRecord, VT_DISPATCH, vta_invoke_IReport_NewRecord},
  {"LoadError", 279, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_LoadError},
  {"IsAnimatedChart", 280, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsAnimatedChart},
  {"IsAnimatedChart", 280, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsAnimatedChart, VT_EMPTY, vta_invoke_IReport_put_IsAnimatedChart},
  {"IsDisplayValueChart", 281, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayValueChart},
  {"IsDisplayValueChart", 281, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayValueChart, VT_EMPTY, vta_invoke_IReport_put_IsDisplayValueChart},
  {"LabelValueMin", 282, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_LabelValueMin},
  {"LabelValueMin", 282, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_LabelValueMin, VT_EMPTY, vta_invoke_IReport_put_LabelValueMin},
  {"LabelValueMax", 283, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_LabelValueMax},
  {"LabelValueMax", 283, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_LabelValueMax, VT_EMPTY, vta_invoke_IReport_put_LabelValueMax},
  {"BackChartColor", 284, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_BackChartColor},
  {"BackChartColor", 284, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_BackChartColor, VT_EMPTY, vta_invoke_IReport_put_BackChartColor},
  {"BackChartColorHTML", 285, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_BackChartColorHTML},
  {"IsLegend", 286, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsLegend},
  {"IsLegend", 286, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsLegend, VT_EMPTY, vta_invoke_IReport_put_IsLegend},
  {"LegendPosition", 287, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_LegendPosition},
  {"LegendPosition", 287, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_LegendPosition, VT_EMPTY, vta_invoke_IReport_put_LegendPosition},
  {"IsDisplayAbscissaLabel", 288, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayAbscissaLabel},
  {"IsDisplayAbscissaLabel", 288, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayAbscissaLabel, VT_EMPTY, vta_invoke_IReport_put_IsDisplayAbscissaLabel},
  {"IsDisplayOrdinateLabel", 289, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayOrdinateLabel},
  {"IsDisplayOrdinateLabel", 289, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayOrdinateLabel, VT_EMPTY, vta_invoke_IReport_put_IsDisplayOrdinateLabel},
  {"CountDisplayAbscissaValue", 290, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_CountDisplayAbscissaValue},
  {"CountDisplayAbscissaValue", 290, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_CountDisplayAbscissaValue, VT_EMPTY, vta_invoke_IReport_put_CountDisplayAbscissaValue},
  {"ThresholdColorFieldList", 291, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ThresholdColorFieldList},
  {"ChartWidth", 292, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ChartWidth},
  {"ChartWidth", 292, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ChartWidth, VT_EMPTY, vta_invoke_IReport_put_ChartWidth},
  {"ChartHeight", 293, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ChartHeight},
  {"ChartHeight", 293, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ChartHeight, VT_EMPTY, vta_invoke_IReport_put_ChartHeight},
  {"DefaultDisplayValue", 294, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_DefaultDisplayValue},
  {"ListHeight", 295, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_ListHeight},
  {"ListHeight", 295, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ListHeight, VT_EMPTY, vta_invoke_IReport_put_ListHeight},
  {"IsTitleEmpty", 296, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsTitleEmpty},
  {"IsDisplayLegendLabel", 297, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayLegendLabel},
  {"IsDisplayLegendLabel", 297, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayLegendLabel, VT_EMPTY, vta_invoke_IReport_put_IsDisplayLegendLabel},
  {"IsDisplayAll", 298, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayAll},
  {"IsDisplayAll", 298, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsDisplayAll, VT_EMPTY, vta_invoke_IReport_put_IsDisplayAll},
  {"GetTimestamp", 299, DISPATCH_METHOD, 0, NULL, VT_BSTR, vta_invoke_IReport_GetTimestamp},
  {"IsUseCondition", 300, DISPATCH_METHOD, 1, vta_parameters_IReport_IsUseCondition, VT_BOOL, vta_invoke_IReport_IsUseCondition},
  {"Rank", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_Rank},
  {"ValueMinOrdinate", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_ValueMinOrdinate},
  {"ValueMinOrdinate", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ValueMinOrdinate, VT_EMPTY, vta_invoke_IReport_put_ValueMinOrdinate},
  {"ValueMaxOrdinate", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_ValueMaxOrdinate},
  {"ValueMaxOrdinate", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_ValueMaxOrdinate, VT_EMPTY, vta_invoke_IReport_put_ValueMaxOrdinate},
  {"IsWithTrend", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsWithTrend},
  {"IsWithTrend", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsWithTrend, VT_EMPTY, vta_invoke_IReport_put_IsWithTrend},
  {"TrendValue", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_TrendValue},
  {"TrendValue", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_TrendValue, VT_EMPTY, vta_invoke_IReport_put_TrendValue},
  {"TrendLabel", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_TrendLabel},
  {"TrendLabel", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_TrendLabel, VT_EMPTY, vta_invoke_IReport_put_TrendLabel},
  {"TrendColor", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_TrendColor},
  {"TrendColor", 307, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_TrendColor, VT_EMPTY, vta_invoke_IReport_put_TrendColor},
  {"TrendColorHTML", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_TrendColorHTML},
  {"CreateReportAsync", 309, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_CreateReportAsync},
  {"IsCreateReportAsyncBusy", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsCreateReportAsyncBusy},
  {"ResultCreateReportAsync", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ResultCreateReportAsync},
  {"IsFieldAreaConditionVisible", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsFieldAreaConditionVisible},
  {"IsFieldAreaConditionVisible", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsFieldAreaConditionVisible, VT_EMPTY, vta_invoke_IReport_put_IsFieldAreaConditionVisible},
  {"IsDisplayUpdateButton", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsDisplayUpdateButton},
  {"IsCreateReportAsyncError", 314, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsCreateReportAsyncError},
  {"CreateReportAsyncErrorMessage", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_CreateReportAsyncErrorMessage},
  {"GetRecordListAsync", 316, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReport_GetRecordListAsync},
  {"IsGetRecordListAsyncBusy", 317, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsGetRecordListAsyncBusy},
  {"IsGetRecordListAsyncError", 318, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsGetRecordListAsyncError},
  {"GetRecordListAsyncErrorMessage", 319, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReport_get_GetRecordListAsyncErrorMessage},
  {"ResultGetRecordListAsync", 320, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_ResultGetRecordListAsync},
  {"Margin", 321, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReport_get_Margin},
  {"Margin", 321, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_Margin, VT_EMPTY, vta_invoke_IReport_put_Margin},
  {"IsMultiReport", 322, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsMultiReport},
  {"SubReportList", 323, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReport_get_SubReportList},
  {"IsResizeRows", 324, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReport_get_IsResizeRows},
  {"IsResizeRows", 324, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReport_put_IsResizeRows, VT_EMPTY, vta_invoke_IReport_put_IsResizeRows},
};
const VtaDispatchTable VtaDispatch_IReport = {vta_members_IReport, 191};

static HRESULT vta_invoke_IFieldReport_get_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_FieldType(object, (FieldType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_FieldType(object, (FieldType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_FieldType[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Size(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Size(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Size[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_SQLName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_SQLName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_SQLName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_SourceTable(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_SourceTable(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_ValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_ValueList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_RefreshValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  return object->lpVtbl->RefreshValueList(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_RefreshValueList[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IFieldReport_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFieldReport_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_AliasSQL(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_AliasSQL(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldConso(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_AsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_AsFieldConso(object, (IFieldConso**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Formula(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Formula(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Formula[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Aggregation(object, (AggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Aggregation(object, (AggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Aggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Sort(object, (SortType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Sort(object, (SortType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Sort[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsIndex(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsIndex(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsIndex[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsVisible(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsVisible[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLNameCustomized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLNameCustomized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsSQLNameCustomized[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_parentGroup(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_put_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_parentGroup(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_parentGroup[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFieldReport_get_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCalculatedByDB(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsCalculatedByDB(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsCalculatedByDB[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Qualification(object, (QualificationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Qualification(object, (QualificationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Qualification[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_AsField(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_AsField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_SourceField(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_SourceField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_GetSourceFieldList(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->GetSourceFieldList(object, (IFieldList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_FormulaAggregation(object, (FormulaAggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_FormulaAggregation(object, (FormulaAggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_FormulaAggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsTotalCalculatedFromFormula(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsTotalCalculatedFromFormula(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsTotalCalculatedFromFormula[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_NumberFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_NumberFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_NumberFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_DisplayFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_DisplayFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_DisplayFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsPrimaryKey(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsPrimaryKey(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsPrimaryKey[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsChecked(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsChecked(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsChecked(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsChecked(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsChecked[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsFixDisplayOccurrenceWithoutValue(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFixDisplayOccurrenceWithoutValue(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsFixDisplayOccurrenceWithoutValue(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsFixDisplayOccurrenceWithoutValue(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsFixDisplayOccurrenceWithoutValue[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsCalculated(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCalculated(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsSymbol(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsSymbol(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsSymbol(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsSymbol(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsSymbol[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsDisplayBreaking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayBreaking(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsDisplayBreaking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayBreaking(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsDisplayBreaking[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsHideFirstElement(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsHideFirstElement(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsHideFirstElement(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsHideFirstElement(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsHideFirstElement[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsCalculatedBySpreadsheet(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCalculatedBySpreadsheet(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsCalculatedBySpreadsheet(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsCalculatedBySpreadsheet(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsCalculatedBySpreadsheet[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_Function_(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Function_(object, (FieldReportFunctionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_get_Breaking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Breaking(object, (BreakingType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Breaking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Breaking(object, (BreakingType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Breaking[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_TotalPosition(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_TotalPosition(object, (TotalPositionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_TotalPosition(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_TotalPosition(object, (TotalPositionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_TotalPosition[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_Coefficient(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Coefficient(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_Coefficient(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Coefficient(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Coefficient[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_CellFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_CellFormat(object, (ICellFormat**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsRanking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsRanking(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsRanking(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsRanking(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsRanking[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_RankingIndicator(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_RankingIndicator(object, (IFieldReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_put_RankingIndicator(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_RankingIndicator(object, (IFieldReport*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_RankingIndicator[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFieldReport_get_RankingSort(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_RankingSort(object, (SortType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_RankingSort(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_RankingSort(object, (SortType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_RankingSort[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_RankingType(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_RankingType(object, (RankingType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_RankingType(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_RankingType(object, (RankingType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_RankingType[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_RankingValue(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_RankingValue(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_RankingValue(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_RankingValue(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_RankingValue[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_IsRankingOtherGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsRankingOtherGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsRankingOtherGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsRankingOtherGroup(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsRankingOtherGroup[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_RankingOtherGroupLabel(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_RankingOtherGroupLabel(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_put_RankingOtherGroupLabel(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_RankingOtherGroupLabel(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_RankingOtherGroupLabel[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReport_get_Alert1(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Alert1(object, (IAlert**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_Alert2(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Alert2(object, (IAlert**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_Alert3(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Alert3(object, (IAlert**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsAlertActive(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlertActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsAlertOnTotal(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlertOnTotal(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsAlertOnTotal(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAlertOnTotal(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsAlertOnTotal[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsFormatOnTotal(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFormatOnTotal(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsFormatOnTotal(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsFormatOnTotal(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsFormatOnTotal[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_ThresholdColor(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_ThresholdColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_ThresholdColor(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_ThresholdColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_ThresholdColor[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_ThresholdColorHTML(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_ThresholdColorHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsDrillUpDown(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDrillUpDown(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsDrillUpDown(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDrillUpDown(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsDrillUpDown[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_UniqueID(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_UniqueID(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsDisplayZero(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayZero(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_put_IsDisplayZero(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayZero(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_IsDisplayZero[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldReport_get_IsCellFormatActive(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsCellFormatActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsAlert1Active(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert1Active(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsAlert2Active(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert2Active(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_IsAlert3Active(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert3Active(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldReport_get_FormatAlert1(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_FormatAlert1(object, (ICellFormat**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_FormatAlert2(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_FormatAlert2(object, (ICellFormat**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_FormatAlert3(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_FormatAlert3(object, (ICellFormat**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldReport_get_Width(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Width(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Width(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Width(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Width[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_Height(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_Height(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReport_put_Height(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)r;
  return object->lpVtbl->put_Height(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldReport_put_Height[] = {VT_I4};
static HRESULT vta_invoke_IFieldReport_get_TransfoWizard(void* self, VARIANT* a, VARIANT* r) {
  IFieldReport* object = (IFieldReport*)self;
  (void)a;
  return object->lpVtbl->get_TransfoWizard(object, (ITransfoWizard**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_IFieldReport[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_name, VT_EMPTY, vta_invoke_IFieldReport_put_name},
  {"FieldType", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_FieldType},
  {"FieldType", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_FieldType, VT_EMPTY, vta_invoke_IFieldReport_put_FieldType},
  {"Size", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Size},
  {"Size", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Size, VT_EMPTY, vta_invoke_IFieldReport_put_Size},
  {"SQLName", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_SQLName},
  {"SQLName", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_SQLName, VT_EMPTY, vta_invoke_IFieldReport_put_SQLName},
  {"SourceTable", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_SourceTable},
  {"ValueList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_ValueList},
  {"RefreshValueList", 207, DISPATCH_METHOD, 1, vta_parameters_IFieldReport_RefreshValueList, VT_BOOL, vta_invoke_IFieldReport_RefreshValueList},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFieldReport_Delete},
  {"SourceModel", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_SourceModel},
  {"AliasSQL", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_AliasSQL},
  {"IsFieldConso", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsFieldConso},
  {"AsFieldConso", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_AsFieldConso},
  {"Formula", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_Formula},
  {"Formula", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Formula, VT_EMPTY, vta_invoke_IFieldReport_put_Formula},
  {"Aggregation", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Aggregation},
  {"Aggregation", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Aggregation, VT_EMPTY, vta_invoke_IFieldReport_put_Aggregation},
  {"Sort", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Sort},
  {"Sort", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Sort, VT_EMPTY, vta_invoke_IFieldReport_put_Sort},
  {"IsIndex", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsIndex},
  {"IsIndex", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsIndex, VT_EMPTY, vta_invoke_IFieldReport_put_IsIndex},
  {"IsVisible", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsVisible},
  {"IsVisible", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsVisible, VT_EMPTY, vta_invoke_IFieldReport_put_IsVisible},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsSQLNameCustomized},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsSQLNameCustomized, VT_EMPTY, vta_invoke_IFieldReport_put_IsSQLNameCustomized},
  {"parentGroup", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_parentGroup},
  {"parentGroup", 307, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_parentGroup, VT_EMPTY, vta_invoke_IFieldReport_put_parentGroup},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsCalculatedByDB},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsCalculatedByDB, VT_EMPTY, vta_invoke_IFieldReport_put_IsCalculatedByDB},
  {"Qualification", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Qualification},
  {"Qualification", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Qualification, VT_EMPTY, vta_invoke_IFieldReport_put_Qualification},
  {"IsGroup", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsGroup},
  {"AsField", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_AsField},
  {"Description", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_Description},
  {"Description", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Description, VT_EMPTY, vta_invoke_IFieldReport_put_Description},
  {"SourceField", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_SourceField},
  {"GetSourceFieldList", 314, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_GetSourceFieldList},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_FormulaAggregation},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_FormulaAggregation, VT_EMPTY, vta_invoke_IFieldReport_put_FormulaAggregation},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsTotalCalculatedFromFormula},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsTotalCalculatedFromFormula, VT_EMPTY, vta_invoke_IFieldReport_put_IsTotalCalculatedFromFormula},
  {"NumberFormat", 317, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_NumberFormat},
  {"NumberFormat", 317, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_NumberFormat, VT_EMPTY, vta_invoke_IFieldReport_put_NumberFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_DisplayFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_DisplayFormat, VT_EMPTY, vta_invoke_IFieldReport_put_DisplayFormat},
  {"Translation", 319, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReport_get_Translation, VT_BSTR, vta_invoke_IFieldReport_get_Translation},
  {"Translation", 319, DISPATCH_PROPERTYPUT, 2, vta_parameters_IFieldReport_put_Translation, VT_EMPTY, vta_invoke_IFieldReport_put_Translation},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsPrimaryKey},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsPrimaryKey, VT_EMPTY, vta_invoke_IFieldReport_put_IsPrimaryKey},
  {"IsChecked", 401, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsChecked},
  {"IsChecked", 401, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsChecked, VT_EMPTY, vta_invoke_IFieldReport_put_IsChecked},
  {"IsFixDisplayOccurrenceWithoutValue", 402, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsFixDisplayOccurrenceWithoutValue},
  {"IsFixDisplayOccurrenceWithoutValue", 402, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsFixDisplayOccurrenceWithoutValue, VT_EMPTY, vta_invoke_IFieldReport_put_IsFixDisplayOccurrenceWithoutValue},
  {"IsCalculated", 403, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsCalculated},
  {"IsSymbol", 404, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsSymbol},
  {"IsSymbol", 404, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsSymbol, VT_EMPTY, vta_invoke_IFieldReport_put_IsSymbol},
  {"IsDisplayBreaking", 405, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsDisplayBreaking},
  {"IsDisplayBreaking", 405, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsDisplayBreaking, VT_EMPTY, vta_invoke_IFieldReport_put_IsDisplayBreaking},
  {"IsHideFirstElement", 406, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsHideFirstElement},
  {"IsHideFirstElement", 406, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsHideFirstElement, VT_EMPTY, vta_invoke_IFieldReport_put_IsHideFirstElement},
  {"IsCalculatedBySpreadsheet", 407, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsCalculatedBySpreadsheet},
  {"IsCalculatedBySpreadsheet", 407, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsCalculatedBySpreadsheet, VT_EMPTY, vta_invoke_IFieldReport_put_IsCalculatedBySpreadsheet},
  {"Function_", 408, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Function_},
  {"Breaking", 409, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Breaking},
  {"Breaking", 409, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Breaking, VT_EMPTY, vta_invoke_IFieldReport_put_Breaking},
  {"TotalPosition", 410, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_TotalPosition},
  {"TotalPosition", 410, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_TotalPosition, VT_EMPTY, vta_invoke_IFieldReport_put_TotalPosition},
  {"Coefficient", 411, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_Coefficient},
  {"Coefficient", 411, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Coefficient, VT_EMPTY, vta_invoke_IFieldReport_put_Coefficient},
  {"CellFormat", 412, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_CellFormat},
  {"IsRanking", 413, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsRanking},
  {"IsRanking", 413, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsRanking, VT_EMPTY, vta_invoke_IFieldReport_put_IsRanking},
  {"RankingIndicator", 414, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_RankingIndicator},
  {"RankingIndicator", 414, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_RankingIndicator, VT_EMPTY, vta_invoke_IFieldReport_put_RankingIndicator},
  {"RankingSort", 415, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_RankingSort},
  {"RankingSort", 415, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_RankingSort, VT_EMPTY, vta_invoke_IFieldReport_put_RankingSort},
  {"RankingType", 416, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_RankingType},
  {"RankingType", 416, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_RankingType, VT_EMPTY, vta_invoke_IFieldReport_put_RankingType},
  {"RankingValue", 417, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_RankingValue},
  {"RankingValue", 417, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_RankingValue, VT_EMPTY, vta_invoke_IFieldReport_put_RankingValue},
  {"IsRankingOtherGroup", 418, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsRankingOtherGroup},
  {"IsRankingOtherGroup", 418, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsRankingOtherGroup, VT_EMPTY, vta_invoke_IFieldReport_put_IsRankingOtherGroup},
  {"RankingOtherGroupLabel", 419, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_RankingOtherGroupLabel},
  {"RankingOtherGroupLabel", 419, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_RankingOtherGroupLabel, VT_EMPTY, vta_invoke_IFieldReport_put_RankingOtherGroupLabel},
  {"Alert1", 420, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_Alert1},
  {"Alert2", 421, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_Alert2},
  {"Alert3", 422, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_Alert3},
  {"IsAlertActive", 423, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsAlertActive},
  {"IsAlertOnTotal", 424, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsAlertOnTotal},
  {"IsAlertOnTotal", 424, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsAlertOnTotal, VT_EMPTY, vta_invoke_IFieldReport_put_IsAlertOnTotal},
  {"IsFormatOnTotal", 425, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsFormatOnTotal},
  {"IsFormatOnTotal", 425, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsFormatOnTotal, VT_EMPTY, vta_invoke_IFieldReport_put_IsFormatOnTotal},
  {"ThresholdColor", 426, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_ThresholdColor},
  {"ThresholdColor", 426, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_ThresholdColor, VT_EMPTY, vta_invoke_IFieldReport_put_ThresholdColor},
  {"ThresholdColorHTML", 427, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_ThresholdColorHTML},
  {"IsDrillUpDown", 428, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsDrillUpDown},
  {"IsDrillUpDown", 428, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsDrillUpDown, VT_EMPTY, vta_invoke_IFieldReport_put_IsDrillUpDown},
  {"UniqueID", 429, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldReport_get_UniqueID},
  {"IsDisplayZero", 430, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsDisplayZero},
  {"IsDisplayZero", 430, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_IsDisplayZero, VT_EMPTY, vta_invoke_IFieldReport_put_IsDisplayZero},
  {"IsCellFormatActive", 431, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsCellFormatActive},
  {"IsAlert1Active", 432, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsAlert1Active},
  {"IsAlert2Active", 433, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsAlert2Active},
  {"IsAlert3Active", 434, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldReport_get_IsAlert3Active},
  {"FormatAlert1", 435, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_FormatAlert1},
  {"FormatAlert2", 436, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_FormatAlert2},
  {"FormatAlert3", 437, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_FormatAlert3},
  {"Width", 438, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Width},
  {"Width", 438, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Width, VT_EMPTY, vta_invoke_IFieldReport_put_Width},
  {"Height", 439, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReport_get_Height},
  {"Height", 439, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldReport_put_Height, VT_EMPTY, vta_invoke_IFieldReport_put_Height},
  {"TransfoWizard", 440, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldReport_get_TransfoWizard},
};
const VtaDispatchTable VtaDispatch_IFieldReport = {vta_members_IFieldReport, 115};

static HRESULT vta_invoke_IFieldReportList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReportList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldReportList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IFieldReportList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldReportList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReportList_get_BySQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  return object->lpVtbl->get_BySQLName(object, a[0].bstrVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldReportList_get_BySQLName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldReportList_get_ConditionByFonction(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  return object->lpVtbl->get_ConditionByFonction(object, (FieldReportFunctionType)a[0].lVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldReportList_get_ConditionByFonction[] = {VT_I4};
static HRESULT vta_invoke_IFieldReportList_get_CountCheckedVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  (void)a;
  return object->lpVtbl->get_CountCheckedVisible(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldReportList_get_CheckedVisibleByIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldReportList* object = (IFieldReportList*)self;
  return object->lpVtbl->get_CheckedVisibleByIndex(object, a[0].lVal, (IFieldReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldReportList_get_CheckedVisibleByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IFieldReportList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReportList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReportList_get_ByIndex, VT_DISPATCH, vta_invoke_IFieldReportList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReportList_get_ByName, VT_DISPATCH, vta_invoke_IFieldReportList_get_ByName},
  {"BySQLName", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReportList_get_BySQLName, VT_DISPATCH, vta_invoke_IFieldReportList_get_BySQLName},
  {"ConditionByFonction", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReportList_get_ConditionByFonction, VT_DISPATCH, vta_invoke_IFieldReportList_get_ConditionByFonction},
  {"CountCheckedVisible", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldReportList_get_CountCheckedVisible},
  {"CheckedVisibleByIndex", 207, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldReportList_get_CheckedVisibleByIndex, VT_DISPATCH, vta_invoke_IFieldReportList_get_CheckedVisibleByIndex},
};
const VtaDispatchTable VtaDispatch_IFieldReportList = {vta_members_IFieldReportList, 7};

static HRESULT vta_invoke_ICellFormat_get_IsActive(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsActive(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsActive(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsActive[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_HorizontalAlignment(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_HorizontalAlignment(object, (HorizontalAlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_HorizontalAlignment(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_HorizontalAlignment(object, (HorizontalAlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_HorizontalAlignment[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_VerticalAlignment(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_VerticalAlignment(object, (VerticalAlignmentType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_VerticalAlignment(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_VerticalAlignment(object, (VerticalAlignmentType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_VerticalAlignment[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_IsAutomaticNewLine(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticNewLine(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsAutomaticNewLine(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticNewLine(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsAutomaticNewLine[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_Orientation(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_Orientation(object, (OrientationType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_Orientation(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_Orientation(object, (OrientationType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_Orientation[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_Degrees(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_Degrees(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_Degrees(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_Degrees(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_Degrees[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_FontName(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_FontName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICellFormat_put_FontName(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_FontName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_FontName[] = {VT_BSTR};
static HRESULT vta_invoke_ICellFormat_get_IsItalic(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsItalic(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsItalic(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsItalic(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsItalic[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_IsBold(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsBold(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsBold(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsBold(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsBold[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_IsUnderline(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsUnderline(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsUnderline(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsUnderline(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsUnderline[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_IsStrikeOut(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsStrikeOut(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsStrikeOut(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsStrikeOut(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsStrikeOut[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_FontSize(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_FontSize(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_FontSize(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_FontSize(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_FontSize[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_BackColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_BackColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_BackColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_BackColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_BackColor[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_NatifFormat(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_NatifFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICellFormat_put_NatifFormat(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_NatifFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_NatifFormat[] = {VT_BSTR};
static HRESULT vta_invoke_ICellFormat_get_LocalFormat(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_LocalFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICellFormat_get_IsActiveBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_IsActiveBorder(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICellFormat_put_IsActiveBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_IsActiveBorder(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_IsActiveBorder[] = {VT_BOOL};
static HRESULT vta_invoke_ICellFormat_get_TopBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_TopBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_TopBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_TopBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_TopBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_BottomBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_BottomBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_BottomBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_BottomBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_BottomBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_LeftBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_LeftBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_LeftBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_LeftBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_LeftBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_RightBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_RightBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_RightBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_RightBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_RightBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_InnerVerticalBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_InnerVerticalBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_InnerVerticalBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_InnerVerticalBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_InnerVerticalBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_InnerHorizontalBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_InnerHorizontalBorder(object, (BorderWeightType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_InnerHorizontalBorder(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_InnerHorizontalBorder(object, (BorderWeightType)a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_InnerHorizontalBorder[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_FontColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_FontColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_FontColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_FontColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_FontColor[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_BackColorHTML(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_BackColorHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICellFormat_get_FontColorHTML(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_FontColorHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICellFormat_get_BorderColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_BorderColor(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellFormat_put_BorderColor(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)r;
  return object->lpVtbl->put_BorderColor(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ICellFormat_put_BorderColor[] = {VT_I4};
static HRESULT vta_invoke_ICellFormat_get_BorderColorHTML(void* self, VARIANT* a, VARIANT* r) {
  ICellFormat* object = (ICellFormat*)self;
  (void)a;
  return object->lpVtbl->get_BorderColorHTML(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_ICellFormat[] = {
  {"IsActive", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsActive},
  {"IsActive", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsActive, VT_EMPTY, vta_invoke_ICellFormat_put_IsActive},
  {"HorizontalAlignment", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_HorizontalAlignment},
  {"HorizontalAlignment", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_HorizontalAlignment, VT_EMPTY, vta_invoke_ICellFormat_put_HorizontalAlignment},
  {"VerticalAlignment", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_VerticalAlignment},
  {"VerticalAlignment", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_VerticalAlignment, VT_EMPTY, vta_invoke_ICellFormat_put_VerticalAlignment},
  {"IsAutomaticNewLine", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsAutomaticNewLine},
  {"IsAutomaticNewLine", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsAutomaticNewLine, VT_EMPTY, vta_invoke_ICellFormat_put_IsAutomaticNewLine},
  {"Orientation", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_Orientation},
  {"Orientation", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_Orientation, VT_EMPTY, vta_invoke_ICellFormat_put_Orientation},
  {"Degrees", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_Degrees},
  {"Degrees", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_Degrees, VT_EMPTY, vta_invoke_ICellFormat_put_Degrees},
  {"FontName", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_FontName},
  {"FontName", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_FontName, VT_EMPTY, vta_invoke_ICellFormat_put_FontName},
  {"IsItalic", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsItalic},
  {"IsItalic", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsItalic, VT_EMPTY, vta_invoke_ICellFormat_put_IsItalic},
  {"IsBold", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsBold},
  {"IsBold", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsBold, VT_EMPTY, vta_invoke_ICellFormat_put_IsBold},
  {"IsUnderline", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsUnderline},
  {"IsUnderline", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsUnderline, VT_EMPTY, vta_invoke_ICellFormat_put_IsUnderline},
  {"IsStrikeOut", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsStrikeOut},
  {"IsStrikeOut", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsStrikeOut, VT_EMPTY, vta_invoke_ICellFormat_put_IsStrikeOut},
  {"FontSize", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_FontSize},
  {"FontSize", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_FontSize, VT_EMPTY, vta_invoke_ICellFormat_put_FontSize},
  {"BackColor", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_BackColor},
  {"BackColor", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_BackColor, VT_EMPTY, vta_invoke_ICellFormat_put_BackColor},
  {"NatifFormat", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_NatifFormat},
  {"NatifFormat", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_NatifFormat, VT_EMPTY, vta_invoke_ICellFormat_put_NatifFormat},
  {"LocalFormat", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_LocalFormat},
  {"IsActiveBorder", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICellFormat_get_IsActiveBorder},
  {"IsActiveBorder", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_IsActiveBorder, VT_EMPTY, vta_invoke_ICellFormat_put_IsActiveBorder},
  {"TopBorder", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_TopBorder},
  {"TopBorder", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_TopBorder, VT_EMPTY, vta_invoke_ICellFormat_put_TopBorder},
  {"BottomBorder", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_BottomBorder},
  {"BottomBorder", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_BottomBorder, VT_EMPTY, vta_invoke_ICellFormat_put_BottomBorder},
  {"LeftBorder", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_LeftBorder},
  {"LeftBorder", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_LeftBorder, VT_EMPTY, vta_invoke_ICellFormat_put_LeftBorder},
  {"RightBorder", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_RightBorder},
  {"RightBorder", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_RightBorder, VT_EMPTY, vta_invoke_ICellFormat_put_RightBorder},
  {"InnerVerticalBorder", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_InnerVerticalBorder},
  {"InnerVerticalBorder", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_InnerVerticalBorder, VT_EMPTY, vta_invoke_ICellFormat_put_InnerVerticalBorder},
  {"InnerHorizontalBorder", 222, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_InnerHorizontalBorder},
  {"InnerHorizontalBorder", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_InnerHorizontalBorder, VT_EMPTY, vta_invoke_ICellFormat_put_InnerHorizontalBorder},
  {"FontColor", 223, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_FontColor},
  {"FontColor", 223, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_FontColor, VT_EMPTY, vta_invoke_ICellFormat_put_FontColor},
  {"BackColorHTML", 224, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_BackColorHTML},
  {"FontColorHTML", 225, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_FontColorHTML},
  {"BorderColor", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellFormat_get_BorderColor},
  {"BorderColor", 226, DISPATCH_PROPERTYPUT, 1, vta_parameters_ICellFormat_put_BorderColor, VT_EMPTY, vta_invoke_ICellFormat_put_BorderColor},
  {"BorderColorHTML", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICellFormat_get_BorderColorHTML},
};
const VtaDispatchTable VtaDispatch_ICellFormat = {vta_members_ICellFormat, 50};

static HRESULT vta_invoke_ICell_get_Value(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_Value(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ICell_get_Disposition(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_Disposition(object, (CellDispositionType*)&(*r).lVal);
}
static HRESULT vta_invoke_ICell_get_RecordValue(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  return object->lpVtbl->get_RecordValue(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ICell_get_RecordValue[] = {VT_I4};
static HRESULT vta_invoke_ICell_get_Field(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_Field(object, (IFieldReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ICell_get_IsAlert1Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert1Enabled(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICell_get_IsAlert2Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert2Enabled(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICell_get_IsAlert3Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_IsAlert3Enabled(object, &(*r).boolVal);
}
static HRESULT vta_invoke_ICell_get_record(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_record(object, (IRecord_**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ICell_get_FieldUniqueID(void* self, VARIANT* a, VARIANT* r) {
  ICell* object = (ICell*)self;
  (void)a;
  return object->lpVtbl->get_FieldUniqueID(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_ICell[] = {
  {"Value", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICell_get_Value},
  {"Disposition", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICell_get_Disposition},
  {"RecordValue", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_ICell_get_RecordValue, VT_BSTR, vta_invoke_ICell_get_RecordValue},
  {"Field", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ICell_get_Field},
  {"IsAlert1Enabled", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICell_get_IsAlert1Enabled},
  {"IsAlert2Enabled", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICell_get_IsAlert2Enabled},
  {"IsAlert3Enabled", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_ICell_get_IsAlert3Enabled},
  {"record", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ICell_get_record},
  {"FieldUniqueID", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ICell_get_FieldUniqueID},
};
const VtaDispatchTable VtaDispatch_ICell = {vta_members_ICell, 9};

static HRESULT vta_invoke_ICellArray_get_Cell(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_Cell(object, a[0].lVal, a[1].lVal, (ICell**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ICellArray_get_Cell[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CountRow(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  (void)a;
  return object->lpVtbl->get_CountRow(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellArray_get_CountColumn(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  (void)a;
  return object->lpVtbl->get_CountColumn(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellArray_get_CountBreaking(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  (void)a;
  return object->lpVtbl->get_CountBreaking(object, &(*r).lVal);
}
static HRESULT vta_invoke_ICellArray_get_BreakingValue(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_BreakingValue(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ICellArray_get_BreakingValue[] = {VT_I4};
static HRESULT vta_invoke_ICellArray_get_MergeList(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  (void)a;
  return object->lpVtbl->get_MergeList(object, (IMergeList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_ICellArray_get_IsCellNull(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_IsCellNull(object, a[0].lVal, a[1].lVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ICellArray_get_IsCellNull[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellDisposition(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellDisposition(object, a[0].lVal, a[1].lVal, (CellDispositionType*)&(*r).lVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellDisposition[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellRecord(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellRecord(object, a[0].lVal, a[1].lVal, (IRecord_**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellRecord[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellValue(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellValue(object, a[0].lVal, a[1].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellValue[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellFieldUniqueID(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellFieldUniqueID(object, a[0].lVal, a[1].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellFieldUniqueID[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_IsCellAlert1Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_IsCellAlert1Enabled(object, a[0].lVal, a[1].lVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ICellArray_get_IsCellAlert1Enabled[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_IsCellAlert2Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_IsCellAlert2Enabled(object, a[0].lVal, a[1].lVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ICellArray_get_IsCellAlert2Enabled[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_IsCellAlert3Enabled(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_IsCellAlert3Enabled(object, a[0].lVal, a[1].lVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ICellArray_get_IsCellAlert3Enabled[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_IsCellRecordNull(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_IsCellRecordNull(object, a[0].lVal, a[1].lVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_ICellArray_get_IsCellRecordNull[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellRecordValue(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellRecordValue(object, a[0].lVal, a[1].lVal, a[2].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellRecordValue[] = {VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_ICellArray_get_CellRecordCountValue(void* self, VARIANT* a, VARIANT* r) {
  ICellArray* object = (ICellArray*)self;
  return object->lpVtbl->get_CellRecordCountValue(object, a[0].lVal, a[1].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_ICellArray_get_CellRecordCountValue[] = {VT_I4, VT_I4};
static const VtaDispatchMember vta_members_ICellArray[] = {
  {"Cell", 201, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_Cell, VT_DISPATCH, vta_invoke_ICellArray_get_Cell},
  {"CountRow", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellArray_get_CountRow},
  {"CountColumn", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellArray_get_CountColumn},
  {"CountBreaking", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ICellArray_get_CountBreaking},
  {"BreakingValue", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_ICellArray_get_BreakingValue, VT_BSTR, vta_invoke_ICellArray_get_BreakingValue},
  {"MergeList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ICellArray_get_MergeList},
  {"IsCellNull", 207, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_IsCellNull, VT_BOOL, vta_invoke_ICellArray_get_IsCellNull},
  {"CellDisposition", 208, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_CellDisposition, VT_I4, vta_invoke_ICellArray_get_CellDisposition},
  {"CellRecord", 209, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_CellRecord, VT_DISPATCH, vta_invoke_ICellArray_get_CellRecord},
  {"CellValue", 210, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_CellValue, VT_BSTR, vta_invoke_ICellArray_get_CellValue},
  {"CellFieldUniqueID", 211, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_CellFieldUniqueID, VT_BSTR, vta_invoke_ICellArray_get_CellFieldUniqueID},
  {"IsCellAlert1Enabled", 212, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_IsCellAlert1Enabled, VT_BOOL, vta_invoke_ICellArray_get_IsCellAlert1Enabled},
  {"IsCellAlert2Enabled", 213, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_IsCellAlert2Enabled, VT_BOOL, vta_invoke_ICellArray_get_IsCellAlert2Enabled},
  {"IsCellAlert3Enabled", 214, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_IsCellAlert3Enabled, VT_BOOL, vta_invoke_ICellArray_get_IsCellAlert3Enabled},
  {"IsCellRecordNull", 215, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_IsCellRecordNull, VT_BOOL, vta_invoke_ICellArray_get_IsCellRecordNull},
  {"CellRecordValue", 216, DISPATCH_PROPERTYGET, 3, vta_parameters_ICellArray_get_CellRecordValue, VT_BSTR, vta_invoke_ICellArray_get_CellRecordValue},
  {"CellRecordCountValue", 217, DISPATCH_PROPERTYGET, 2, vta_parameters_ICellArray_get_CellRecordCountValue, VT_I4, vta_invoke_ICellArray_get_CellRecordCountValue},
};
const VtaDispatchTable VtaDispatch_ICellArray = {vta_members_ICellArray, 17};

static HRESULT vta_invoke_IBreakingCellArray_get_CountBreaking(void* self, VARIANT* a, VARIANT* r) {
  IBreakingCellArray* object = (IBreakingCellArray*)self;
  (void)a;
  return object->lpVtbl->get_CountBreaking(object, &(*r).lVal);
}
static HRESULT vta_invoke_IBreakingCellArray_get_CellArray(void* self, VARIANT* a, VARIANT* r) {
  IBreakingCellArray* object = (IBreakingCellArray*)self;
  return object->lpVtbl->get_CellArray(object, a[0].lVal, (ICellArray**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IBreakingCellArray_get_CellArray[] = {VT_I4};
static const VtaDispatchMember vta_members_IBreakingCellArray[] = {
  {"CountBreaking", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IBreakingCellArray_get_CountBreaking},
  {"CellArray", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IBreakingCellArray_get_CellArray, VT_DISPATCH, vta_invoke_IBreakingCellArray_get_CellArray},
};
const VtaDispatchTable VtaDispatch_IBreakingCellArray = {vta_members_IBreakingCellArray, 2};

static HRESULT vta_invoke_IFieldBIList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IFieldBIList* object = (IFieldBIList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldBIList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldBIList* object = (IFieldBIList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldBIList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IFieldBIList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IFieldBIList* object = (IFieldBIList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, a[1].boolVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldBIList_get_ByName[] = {VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_IFieldBIList_get_BySQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldBIList* object = (IFieldBIList*)self;
  return object->lpVtbl->get_BySQLName(object, a[0].bstrVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IFieldBIList_get_BySQLName[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IFieldBIList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldBIList_get_Count},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldBIList_get_ByIndex, VT_DISPATCH, vta_invoke_IFieldBIList_get_ByIndex},
  {"ByName", 203, DISPATCH_PROPERTYGET, 2, vta_parameters_IFieldBIList_get_ByName, VT_DISPATCH, vta_invoke_IFieldBIList_get_ByName},
  {"BySQLName", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldBIList_get_BySQLName, VT_DISPATCH, vta_invoke_IFieldBIList_get_BySQLName},
};
const VtaDispatchTable VtaDispatch_IFieldBIList = {vta_members_IFieldBIList, 4};

static HRESULT vta_invoke_IApplicationMessenger_get_Version(void* self, VARIANT* a, VARIANT* r) {
  IApplicationMessenger* object = (IApplicationMessenger*)self;
  (void)a;
  return object->lpVtbl->get_Version(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationMessenger_get_ProjectList(void* self, VARIANT* a, VARIANT* r) {
  IApplicationMessenger* object = (IApplicationMessenger*)self;
  (void)a;
  return object->lpVtbl->get_ProjectList(object, (IProjectList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationMessenger_get_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationMessenger* object = (IApplicationMessenger*)self;
  (void)a;
  return object->lpVtbl->get_CurrentProject(object, (IProjectMessenger**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationMessenger_put_CurrentProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationMessenger* object = (IApplicationMessenger*)self;
  (void)r;
  return object->lpVtbl->put_CurrentProject(object, (IProjectMessenger*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IApplicationMessenger_put_CurrentProject[] = {VT_DISPATCH};
static HRESULT vta_invoke_IApplicationMessenger_get_Publisher(void* self, VARIANT* a, VARIANT* r) {
  IApplicationMessenger* object = (IApplicationMessenger*)self;
  (void)a;
  return object->lpVtbl->get_Publisher(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_IApplicationMessenger[] = {
  {"Version", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationMessenger_get_Version},
  {"CurrentProject", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationMessenger_get_CurrentProject},
  {"CurrentProject", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IApplicationMessenger_put_CurrentProject, VT_EMPTY, vta_invoke_IApplicationMessenger_put_CurrentProject},
  {"ProjectList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationMessenger_get_ProjectList},
  {"Publisher", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationMessenger_get_Publisher},
};
const VtaDispatchTable VtaDispatch_IApplicationMessenger = {vta_members_IApplicationMessenger, 5};

static HRESULT vta_invoke_IProjectMessenger_Load(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->Load(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_Load[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectMessenger_get_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_ConnectionList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_ConnectionList(object, (IConnectionList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_DW(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_DW(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_UserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_UserList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_DistributedDirectoryList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectoryList(object, (IDistributedDirectoryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_KernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_KernfoldPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_KernfoldPath[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_Delete(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IProjectMessenger_get_NameAndKernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_NameAndKernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_IsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectMessenger(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_AsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectMessenger(object, (IProjectMessenger**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_IsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectBuilder(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_AsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectBuilder(object, (IProjectBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_IsETL(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_IsETL(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_IsETL[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectMessenger_LoadUserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->LoadUserList(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_IsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectWeb(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_AsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectWeb(object, (IProjectWeb**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_LanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_LanguageList(object, (ILanguageList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_SaveLanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveLanguageList(object);
}
static HRESULT vta_invoke_IProjectMessenger_get_I18nEntity(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  return object->lpVtbl->get_I18nEntity(object, (I18nType)a[0].lVal, (II18nEntity**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_get_I18nEntity[] = {VT_I4};
static HRESULT vta_invoke_IProjectMessenger_get_Attributs(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_Attributs(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_SaveProperties(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveProperties(object);
}
static HRESULT vta_invoke_IProjectMessenger_get_DiffusionList(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_DiffusionList(object, (IDiffusionList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectMessenger_get_Sender(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_Sender(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_Sender(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_Sender(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_Sender[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_SMTPServer(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_SMTPServer(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_SMTPServer(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_SMTPServer(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_SMTPServer[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_put_SMTPPassword(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_SMTPPassword(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_SMTPPassword[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_IsNeedAuthenticated(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_IsNeedAuthenticated(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_IsNeedAuthenticated(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_IsNeedAuthenticated(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_IsNeedAuthenticated[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectMessenger_SaveOptions(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveOptions(object);
}
static HRESULT vta_invoke_IProjectMessenger_IsSMTPConnectionSucceded(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  return object->lpVtbl->IsSMTPConnectionSucceded(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_IsSMTPConnectionSucceded[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_SMTPUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_SMTPUser(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_SMTPUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_SMTPUser(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_SMTPUser[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_SMTPPort(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_SMTPPort(object, &(*r).lVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_SMTPPort(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_SMTPPort(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_SMTPPort[] = {VT_I4};
static HRESULT vta_invoke_IProjectMessenger_InitializePDF(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->InitializePDF(object);
}
static HRESULT vta_invoke_IProjectMessenger_FinalizePDF(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->FinalizePDF(object);
}
static HRESULT vta_invoke_IProjectMessenger_GetEmailFromActiveDirectory(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->GetEmailFromActiveDirectory(object);
}
static HRESULT vta_invoke_IProjectMessenger_put_FTPPasswordCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_FTPPasswordCenter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_FTPPasswordCenter[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_FTPFolderCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_FTPFolderCenter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_FTPFolderCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_FTPFolderCenter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_FTPFolderCenter[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_FTPServerCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_FTPServerCenter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_FTPServerCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_FTPServerCenter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_FTPServerCenter[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_FTPUserCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_FTPUserCenter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_FTPUserCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_FTPUserCenter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_FTPUserCenter[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_LocalFolderCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_LocalFolderCenter(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_LocalFolderCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_LocalFolderCenter(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_LocalFolderCenter[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectMessenger_get_AccessCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)a;
  return object->lpVtbl->get_AccessCenter(object, (AccessCenterType*)&(*r).lVal);
}
static HRESULT vta_invoke_IProjectMessenger_put_AccessCenter(void* self, VARIANT* a, VARIANT* r) {
  IProjectMessenger* object = (IProjectMessenger*)self;
  (void)r;
  return object->lpVtbl->put_AccessCenter(object, (AccessCenterType)a[0].lVal);
}
static const VARTYPE vta_parameters_IProjectMessenger_put_AccessCenter[] = {VT_I4};
static const VtaDispatchMember vta_members_IProjectMessenger[] = {
  {"Load", 201, DISPATCH_METHOD, 1, vta_parameters_IProjectMessenger_Load, VT_EMPTY, vta_invoke_IProjectMessenger_Load},
  {"name", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_name},
  {"name", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_name, VT_EMPTY, vta_invoke_IProjectMessenger_put_name},
  {"ConnectionList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_ConnectionList},
  {"DW", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_DW},
  {"UserList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_UserList},
  {"DistributedDirectoryList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_DistributedDirectoryList},
  {"KernfoldPath", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_KernfoldPath},
  {"KernfoldPath", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_KernfoldPath, VT_EMPTY, vta_invoke_IProjectMessenger_put_KernfoldPath},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_Delete},
  {"NameAndKernfoldPath", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_NameAndKernfoldPath},
  {"IsProjectMessenger", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_get_IsProjectMessenger},
  {"AsProjectMessenger", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_AsProjectMessenger},
  {"IsProjectBuilder", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_get_IsProjectBuilder},
  {"AsProjectBuilder", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_AsProjectBuilder},
  {"IsETL", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_get_IsETL},
  {"IsETL", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_IsETL, VT_EMPTY, vta_invoke_IProjectMessenger_put_IsETL},
  {"LoadUserList", 215, DISPATCH_METHOD, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_LoadUserList},
  {"IsProjectWeb", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_get_IsProjectWeb},
  {"AsProjectWeb", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_AsProjectWeb},
  {"LanguageList", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_LanguageList},
  {"SaveLanguageList", 219, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_SaveLanguageList},
  {"I18nEntity", 220, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectMessenger_get_I18nEntity, VT_DISPATCH, vta_invoke_IProjectMessenger_get_I18nEntity},
  {"Attributs", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_Attributs},
  {"SaveProperties", 222, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_SaveProperties},
  {"SMTPUser", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_SMTPUser},
  {"SMTPUser", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_SMTPUser, VT_EMPTY, vta_invoke_IProjectMessenger_put_SMTPUser},
  {"DiffusionList", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectMessenger_get_DiffusionList},
  {"Sender", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_Sender},
  {"Sender", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_Sender, VT_EMPTY, vta_invoke_IProjectMessenger_put_Sender},
  {"SMTPServer", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_SMTPServer},
  {"SMTPServer", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_SMTPServer, VT_EMPTY, vta_invoke_IProjectMessenger_put_SMTPServer},
  {"SMTPPassword", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_SMTPPassword, VT_EMPTY, vta_invoke_IProjectMessenger_put_SMTPPassword},
  {"IsNeedAuthenticated", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectMessenger_get_IsNeedAuthenticated},
  {"IsNeedAuthenticated", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_IsNeedAuthenticated, VT_EMPTY, vta_invoke_IProjectMessenger_put_IsNeedAuthenticated},
  {"InitializePDF", 307, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_InitializePDF},
  {"SaveOptions", 308, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_SaveOptions},
  {"SMTPPort", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IProjectMessenger_get_SMTPPort},
  {"SMTPPort", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_SMTPPort, VT_EMPTY, vta_invoke_IProjectMessenger_put_SMTPPort},
  {"IsSMTPConnectionSucceded", 310, DISPATCH_METHOD, 1, vta_parameters_IProjectMessenger_IsSMTPConnectionSucceded, VT_BOOL, vta_invoke_IProjectMessenger_IsSMTPConnectionSucceded},
  {"FinalizePDF", 311, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_FinalizePDF},
  {"GetEmailFromActiveDirectory", 312, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectMessenger_GetEmailFromActiveDirectory},
  {"AccessCenter", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IProjectMessenger_get_AccessCenter},
  {"AccessCenter", 313, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_AccessCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_AccessCenter},
  {"FTPServerCenter", 314, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_FTPServerCenter},
  {"FTPServerCenter", 314, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_FTPServerCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_FTPServerCenter},
  {"FTPUserCenter", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_FTPUserCenter},
  {"FTPUserCenter", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_FTPUserCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_FTPUserCenter},
  {"FTPPasswordCenter", 316, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_FTPPasswordCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_FTPPasswordCenter},
  {"FTPFolderCenter", 317, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_FTPFolderCenter},
  {"FTPFolderCenter", 317, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_FTPFolderCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_FTPFolderCenter},
  {"LocalFolderCenter", 318, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectMessenger_get_LocalFolderCenter},
  {"LocalFolderCenter", 318, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectMessenger_put_LocalFolderCenter, VT_EMPTY, vta_invoke_IProjectMessenger_put_LocalFolderCenter},
};
const VtaDispatchTable VtaDispatch_IProjectMessenger = {vta_members_IProjectMessenger, 53};

static HRESULT vta_invoke_IDiffusion_get_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_SourceFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_SourceFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_SourceFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_SourceFile[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_UpdateFrequency(object, (FrequencyType*)&(*r).lVal);
}
static HRESULT vta_invoke_IDiffusion_put_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_UpdateFrequency(object, (FrequencyType)a[0].lVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_UpdateFrequency[] = {VT_I4};
static HRESULT vta_invoke_IDiffusion_get_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_UpdateDate(object, &(*r).date);
}
static HRESULT vta_invoke_IDiffusion_put_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_UpdateDate(object, a[0].date);
}
static const VARTYPE vta_parameters_IDiffusion_put_UpdateDate[] = {VT_DATE};
static HRESULT vta_invoke_IDiffusion_get_HasWarning(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_HasWarning(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_HasWarning(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_HasWarning(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_HasWarning[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_DestinationFolder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_DestinationFolder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_DestinationFolder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_DestinationFolder(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_DestinationFolder[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_DestinationFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_DestinationFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_DestinationFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_DestinationFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_DestinationFile[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_IsExcel(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsExcel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsExcel(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsExcel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsExcel[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsHTML(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsHTML(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsHTML(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsHTML(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsHTML[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsPDF(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsPDF(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsPDF(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsPDF(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsPDF[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsLocalNetwork(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsLocalNetwork(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsLocalNetwork(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsLocalNetwork(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsLocalNetwork[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsEmail(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsEmail(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsEmail(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsEmail(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsEmail[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_RecipientList(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_RecipientList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IDiffusion_get_EmailSubject(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_EmailSubject(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_EmailSubject(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_EmailSubject(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_EmailSubject[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_EmailBody(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_EmailBody(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_EmailBody(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_EmailBody(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_EmailBody[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_IsFTP(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsFTP(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsFTP(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsFTP(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsFTP[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsExecutable(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsExecutable(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_get_WarningSheet(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_WarningSheet(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_WarningSheet(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_WarningSheet(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_WarningSheet[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_WarningCell(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_WarningCell(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_WarningCell(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_WarningCell(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_WarningCell[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_FTPServer(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FTPServer(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_FTPServer(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPServer(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPServer[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_FTPUser(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FTPUser(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_FTPUser(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPUser(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPUser[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_put_FTPPassword(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPPassword(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPPassword[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_FTPFolder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FTPFolder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_FTPFolder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPFolder(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPFolder[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_FTPFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FTPFile(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_FTPFile(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPFile(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPFile[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_Execute(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Execute(object);
}
static HRESULT vta_invoke_IDiffusion_Delete(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IDiffusion_Save(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static HRESULT vta_invoke_IDiffusion_get_name(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_name(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_AddRecipient(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->AddRecipient(object, (IUser*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IDiffusion_AddRecipient[] = {VT_DISPATCH};
static HRESULT vta_invoke_IDiffusion_RemoveRecipient(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->RemoveRecipient(object, (IUser*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IDiffusion_RemoveRecipient[] = {VT_DISPATCH};
static HRESULT vta_invoke_IDiffusion_get_IsCSV(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsCSV(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsCSV(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsCSV(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsCSV[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsExcelWithoutData(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelWithoutData(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsExcelWithoutData(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsExcelWithoutData(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsExcelWithoutData[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsCenter(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsCenter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsCenter(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsCenter(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsCenter[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_IsMHT(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsMHT(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsMHT(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsMHT(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsMHT[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_Owner(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_Owner(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_Owner(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_Owner(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_Owner[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_folder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IDiffusion_put_folder(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_folder(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_folder[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusion_get_FileFTPTransferType(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FileFTPTransferType(object, (FileFTPTransferType*)&(*r).lVal);
}
static HRESULT vta_invoke_IDiffusion_put_FileFTPTransferType(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FileFTPTransferType(object, (FileFTPTransferType)a[0].lVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FileFTPTransferType[] = {VT_I4};
static HRESULT vta_invoke_IDiffusion_get_IsAttached(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_IsAttached(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IDiffusion_put_IsAttached(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_IsAttached(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_IsAttached[] = {VT_BOOL};
static HRESULT vta_invoke_IDiffusion_get_FTPPort(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)a;
  return object->lpVtbl->get_FTPPort(object, &(*r).lVal);
}
static HRESULT vta_invoke_IDiffusion_put_FTPPort(void* self, VARIANT* a, VARIANT* r) {
  IDiffusion* object = (IDiffusion*)self;
  (void)r;
  return object->lpVtbl->put_FTPPort(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IDiffusion_put_FTPPort[] = {VT_I4};
static const VtaDispatchMember vta_members_IDiffusion[] = {
  {"SourceFile", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_SourceFile},
  {"SourceFile", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_SourceFile, VT_EMPTY, vta_invoke_IDiffusion_put_SourceFile},
  {"UpdateFrequency", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDiffusion_get_UpdateFrequency},
  {"UpdateFrequency", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_UpdateFrequency, VT_EMPTY, vta_invoke_IDiffusion_put_UpdateFrequency},
  {"UpdateDate", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IDiffusion_get_UpdateDate},
  {"UpdateDate", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_UpdateDate, VT_EMPTY, vta_invoke_IDiffusion_put_UpdateDate},
  {"HasWarning", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_HasWarning},
  {"HasWarning", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_HasWarning, VT_EMPTY, vta_invoke_IDiffusion_put_HasWarning},
  {"DestinationFolder", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_DestinationFolder},
  {"DestinationFolder", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_DestinationFolder, VT_EMPTY, vta_invoke_IDiffusion_put_DestinationFolder},
  {"DestinationFile", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_DestinationFile},
  {"DestinationFile", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_DestinationFile, VT_EMPTY, vta_invoke_IDiffusion_put_DestinationFile},
  {"IsExcel", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsExcel},
  {"IsExcel", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsExcel, VT_EMPTY, vta_invoke_IDiffusion_put_IsExcel},
  {"IsHTML", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsHTML},
  {"IsHTML", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsHTML, VT_EMPTY, vta_invoke_IDiffusion_put_IsHTML},
  {"IsPDF", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsPDF},
  {"IsPDF", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsPDF, VT_EMPTY, vta_invoke_IDiffusion_put_IsPDF},
  {"IsLocalNetwork", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsLocalNetwork},
  {"IsLocalNetwork", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsLocalNetwork, VT_EMPTY, vta_invoke_IDiffusion_put_IsLocalNetwork},
  {"IsEmail", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsEmail},
  {"IsEmail", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsEmail, VT_EMPTY, vta_invoke_IDiffusion_put_IsEmail},
  {"RecipientList", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IDiffusion_get_RecipientList},
  {"EmailSubject", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_EmailSubject},
  {"EmailSubject", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_EmailSubject, VT_EMPTY, vta_invoke_IDiffusion_put_EmailSubject},
  {"EmailBody", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_EmailBody},
  {"EmailBody", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_EmailBody, VT_EMPTY, vta_invoke_IDiffusion_put_EmailBody},
  {"IsFTP", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsFTP},
  {"IsFTP", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsFTP, VT_EMPTY, vta_invoke_IDiffusion_put_IsFTP},
  {"IsExecutable", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsExecutable},
  {"WarningSheet", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_WarningSheet},
  {"WarningSheet", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_WarningSheet, VT_EMPTY, vta_invoke_IDiffusion_put_WarningSheet},
  {"WarningCell", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_WarningCell},
  {"WarningCell", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_WarningCell, VT_EMPTY, vta_invoke_IDiffusion_put_WarningCell},
  {"FTPServer", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_FTPServer},
  {"FTPServer", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPServer, VT_EMPTY, vta_invoke_IDiffusion_put_FTPServer},
  {"FTPUser", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_FTPUser},
  {"FTPUser", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPUser, VT_EMPTY, vta_invoke_IDiffusion_put_FTPUser},
  {"FTPPassword", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPPassword, VT_EMPTY, vta_invoke_IDiffusion_put_FTPPassword},
  {"FTPFolder", 222, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_FTPFolder},
  {"FTPFolder", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPFolder, VT_EMPTY, vta_invoke_IDiffusion_put_FTPFolder},
  {"FTPFile", 223, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_FTPFile},
  {"FTPFile", 223, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPFile, VT_EMPTY, vta_invoke_IDiffusion_put_FTPFile},
  {"Execute", 224, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IDiffusion_Execute},
  {"Delete", 225, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IDiffusion_Delete},
  {"Save", 226, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IDiffusion_Save},
  {"name", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_name},
  {"name", 227, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_name, VT_EMPTY, vta_invoke_IDiffusion_put_name},
  {"AddRecipient", 228, DISPATCH_METHOD, 1, vta_parameters_IDiffusion_AddRecipient, VT_EMPTY, vta_invoke_IDiffusion_AddRecipient},
  {"RemoveRecipient", 229, DISPATCH_METHOD, 1, vta_parameters_IDiffusion_RemoveRecipient, VT_EMPTY, vta_invoke_IDiffusion_RemoveRecipient},
  {"IsCSV", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsCSV},
  {"IsCSV", 230, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsCSV, VT_EMPTY, vta_invoke_IDiffusion_put_IsCSV},
  {"IsExcelWithoutData", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsExcelWithoutData},
  {"IsExcelWithoutData", 231, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsExcelWithoutData, VT_EMPTY, vta_invoke_IDiffusion_put_IsExcelWithoutData},
  {"IsCenter", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsCenter},
  {"IsCenter", 232, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsCenter, VT_EMPTY, vta_invoke_IDiffusion_put_IsCenter},
  {"IsMHT", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsMHT},
  {"IsMHT", 233, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsMHT, VT_EMPTY, vta_invoke_IDiffusion_put_IsMHT},
  {"Owner", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_Owner},
  {"Owner", 234, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_Owner, VT_EMPTY, vta_invoke_IDiffusion_put_Owner},
  {"folder", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IDiffusion_get_folder},
  {"folder", 235, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_folder, VT_EMPTY, vta_invoke_IDiffusion_put_folder},
  {"FileFTPTransferType", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDiffusion_get_FileFTPTransferType},
  {"FileFTPTransferType", 236, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FileFTPTransferType, VT_EMPTY, vta_invoke_IDiffusion_put_FileFTPTransferType},
  {"IsAttached", 237, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IDiffusion_get_IsAttached},
  {"IsAttached", 237, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_IsAttached, VT_EMPTY, vta_invoke_IDiffusion_put_IsAttached},
  {"FTPPort", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDiffusion_get_FTPPort},
  {"FTPPort", 238, DISPATCH_PROPERTYPUT, 1, vta_parameters_IDiffusion_put_FTPPort, VT_EMPTY, vta_invoke_IDiffusion_put_FTPPort},
};
const VtaDispatchTable VtaDispatch_IDiffusion = {vta_members_IDiffusion, 68};

static HRESULT vta_invoke_IDiffusionList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IDiffusionList* object = (IDiffusionList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IDiffusion**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDiffusionList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IDiffusionList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IDiffusionList* object = (IDiffusionList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IDiffusion**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDiffusionList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IDiffusionList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IDiffusionList* object = (IDiffusionList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IDiffusionList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IDiffusionList* object = (IDiffusionList*)self;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, (IDiffusion**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IDiffusionList_AddNew[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IDiffusionList[] = {
  {"ByName", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IDiffusionList_get_ByName, VT_DISPATCH, vta_invoke_IDiffusionList_get_ByName},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IDiffusionList_get_ByIndex, VT_DISPATCH, vta_invoke_IDiffusionList_get_ByIndex},
  {"Count", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IDiffusionList_get_Count},
  {"AddNew", 204, DISPATCH_METHOD, 1, vta_parameters_IDiffusionList_AddNew, VT_DISPATCH, vta_invoke_IDiffusionList_AddNew},
};
const VtaDispatchTable VtaDispatch_IDiffusionList = {vta_members_IDiffusionList, 4};

static HRESULT vta_invoke_IConsoModel_get_name(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_name(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_TableList(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_TableList(object, (ITableList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_fullName(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_fullName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_Delete(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IConsoModel_get_JoinList(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_JoinList(object, (IJoinList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_FilterGroupWhere(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupWhere(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_FilterGroupHaving(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_FilterGroupHaving(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_FieldList(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_FieldList(object, (IFieldBIList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsLoading(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsLoading(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsLoading(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsLoading[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCountLine(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsCountLine(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCountLine(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsCountLine[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateFrequency(object, (FrequencyType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_put_UpdateFrequency(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateFrequency(object, (FrequencyType)a[0].lVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_UpdateFrequency[] = {VT_I4};
static HRESULT vta_invoke_IConsoModel_get_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_UpdateDate(object, &(*r).date);
}
static HRESULT vta_invoke_IConsoModel_put_UpdateDate(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_UpdateDate(object, a[0].date);
}
static const VARTYPE vta_parameters_IConsoModel_put_UpdateDate[] = {VT_DATE};
static HRESULT vta_invoke_IConsoModel_get_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionType(object, (InsertionType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_put_InsertionType(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionType(object, (InsertionType)a[0].lVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_InsertionType[] = {VT_I4};
static HRESULT vta_invoke_IConsoModel_get_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTimeOut(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsTimeOut(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsTimeOut(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsTimeOut[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_TimeOut(object, &(*r).date);
}
static HRESULT vta_invoke_IConsoModel_put_TimeOut(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_TimeOut(object, a[0].date);
}
static const VARTYPE vta_parameters_IConsoModel_put_TimeOut[] = {VT_DATE};
static HRESULT vta_invoke_IConsoModel_get_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLTableAutomaticallyNamed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsSQLTableAutomaticallyNamed(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLTableAutomaticallyNamed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsSQLTableAutomaticallyNamed[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLTableName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_SQLTableName(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLTableName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_SQLTableName[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_AddTransformedField(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddTransformedField(object, a[0].bstrVal, (FieldType)a[1].lVal, a[2].lVal, a[3].bstrVal, a[4].boolVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddTransformedField[] = {VT_BSTR, VT_I4, VT_I4, VT_BSTR, VT_BOOL};
static HRESULT vta_invoke_IConsoModel_AddTable(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddTable(object, a[0].bstrVal, a[1].bstrVal, a[2].lVal, a[3].lVal, a[4].lVal, a[5].lVal, (ITable**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddTable[] = {VT_BSTR, VT_BSTR, VT_I4, VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_IConsoModel_AddJoin(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddJoin(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (JoinType)a[2].lVal, (OperatorType)a[3].lVal, (IJoin**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddJoin[] = {VT_DISPATCH, VT_DISPATCH, VT_I4, VT_I4};
static HRESULT vta_invoke_IConsoModel_AddGroupField(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddGroupField(object, a[0].bstrVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddGroupField[] = {VT_BSTR, VT_DISPATCH};
static HRESULT vta_invoke_IConsoModel_AddFieldBI(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddFieldBI(object, (IField*)a[0].pdispVal, (IFieldBI*)a[1].pdispVal, (IFieldBI**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddFieldBI[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IConsoModel_get_IsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsExcelModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_get_IsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsTextModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_get_IsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsConsoModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_get_AsExcelModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_AsExcelModel(object, (IExcelModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_AsTextModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_AsTextModel(object, (ITextModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_AsConsoModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_AsConsoModel(object, (IConsoModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_type(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (ModelType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_get_folder(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_get_AsModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_AsModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_IsModified(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsModified(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_get_QueryList(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_QueryList(object, (IQueryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_AddQuery(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddQuery(object, a[0].bstrVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddQuery[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_VirtualLinkList(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_VirtualLinkList(object, (IVirtualLinkList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_AddVirtualLink(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->AddVirtualLink(object, (IField*)a[0].pdispVal, (IField*)a[1].pdispVal, (IVirtualLink**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_AddVirtualLink[] = {VT_DISPATCH, VT_DISPATCH};
static HRESULT vta_invoke_IConsoModel_DuplicateTo(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->DuplicateTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, (IModel**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_DuplicateTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IConsoModel_MoveTo(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->MoveTo(object, (IConnection*)a[0].pdispVal, a[1].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_MoveTo[] = {VT_DISPATCH, VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_SourceConnection(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_SourceConnection(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesIsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_DeleteLinesIsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesIsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DeleteLinesIsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesSQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_DeleteLinesSQLText(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesSQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DeleteLinesSQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesField(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_put_DeleteLinesField(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesField(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DeleteLinesField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_put_DeleteLinesOperator(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DeleteLinesOperator[] = {VT_I4};
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesValue1(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_get_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DeleteLinesValue2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_DeleteLinesValue2(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DeleteLinesValue2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DeleteLinesValue2[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_DestinationPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IConsoModel_put_DestinationPath(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_DestinationPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_DestinationPath[] = {VT_BSTR};
static HRESULT vta_invoke_IConsoModel_get_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsCSVWithLabel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsCSVWithLabel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsCSVWithLabel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsCSVWithLabel[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_IsIncludeSourceModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IConsoModel_put_IsIncludeSourceModel(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_IsIncludeSourceModel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_IsIncludeSourceModel[] = {VT_BOOL};
static HRESULT vta_invoke_IConsoModel_get_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_CountMultipleRaws(object, &(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_put_CountMultipleRaws(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_CountMultipleRaws(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_CountMultipleRaws[] = {VT_I4};
static HRESULT vta_invoke_IConsoModel_get_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_InsertionDestination(object, (InsertionDestinationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IConsoModel_put_InsertionDestination(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_InsertionDestination(object, (InsertionDestinationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_InsertionDestination[] = {VT_I4};
static HRESULT vta_invoke_IConsoModel_get_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)a;
  return object->lpVtbl->get_KeyInsertUpdate(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IConsoModel_put_KeyInsertUpdate(void* self, VARIANT* a, VARIANT* r) {
  IConsoModel* object = (IConsoModel*)self;
  (void)r;
  return object->lpVtbl->put_KeyInsertUpdate(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IConsoModel_put_KeyInsertUpdate[] = {VT_DISPATCH};
static const VtaDispatchMember vta_members_IConsoModel[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_name, VT_EMPTY, vta_invoke_IConsoModel_put_name},
  {"TableList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_TableList},
  {"fullName", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_fullName},
  {"Delete", 204, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IConsoModel_Delete},
  {"JoinList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_JoinList},
  {"FilterGroupWhere", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_FilterGroupWhere},
  {"FilterGroupHaving", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_FilterGroupHaving},
  {"FieldList", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_FieldList},
  {"Description", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_Description},
  {"Description", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_Description, VT_EMPTY, vta_invoke_IConsoModel_put_Description},
  {"IsLoading", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsLoading},
  {"IsLoading", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsLoading, VT_EMPTY, vta_invoke_IConsoModel_put_IsLoading},
  {"IsCountLine", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsCountLine},
  {"IsCountLine", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsCountLine, VT_EMPTY, vta_invoke_IConsoModel_put_IsCountLine},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_UpdateFrequency},
  {"UpdateFrequency", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_UpdateFrequency, VT_EMPTY, vta_invoke_IConsoModel_put_UpdateFrequency},
  {"UpdateDate", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IConsoModel_get_UpdateDate},
  {"UpdateDate", 213, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_UpdateDate, VT_EMPTY, vta_invoke_IConsoModel_put_UpdateDate},
  {"InsertionType", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_InsertionType},
  {"InsertionType", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_InsertionType, VT_EMPTY, vta_invoke_IConsoModel_put_InsertionType},
  {"IsTimeOut", 215, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsTimeOut},
  {"IsTimeOut", 215, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsTimeOut, VT_EMPTY, vta_invoke_IConsoModel_put_IsTimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IConsoModel_get_TimeOut},
  {"TimeOut", 216, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_TimeOut, VT_EMPTY, vta_invoke_IConsoModel_put_TimeOut},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsSQLTableAutomaticallyNamed},
  {"IsSQLTableAutomaticallyNamed", 217, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsSQLTableAutomaticallyNamed, VT_EMPTY, vta_invoke_IConsoModel_put_IsSQLTableAutomaticallyNamed},
  {"SQLTableName", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_SQLTableName},
  {"SQLTableName", 218, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_SQLTableName, VT_EMPTY, vta_invoke_IConsoModel_put_SQLTableName},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 219, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_IConsoModel_put_IsAutomaticSQLText},
  {"SQLText", 220, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_SQLText},
  {"SQLText", 220, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_SQLText, VT_EMPTY, vta_invoke_IConsoModel_put_SQLText},
  {"AddTransformedField", 221, DISPATCH_METHOD, 5, vta_parameters_IConsoModel_AddTransformedField, VT_DISPATCH, vta_invoke_IConsoModel_AddTransformedField},
  {"AddTable", 222, DISPATCH_METHOD, 6, vta_parameters_IConsoModel_AddTable, VT_DISPATCH, vta_invoke_IConsoModel_AddTable},
  {"AddJoin", 223, DISPATCH_METHOD, 4, vta_parameters_IConsoModel_AddJoin, VT_DISPATCH, vta_invoke_IConsoModel_AddJoin},
  {"AddGroupField", 224, DISPATCH_METHOD, 2, vta_parameters_IConsoModel_AddGroupField, VT_DISPATCH, vta_invoke_IConsoModel_AddGroupField},
  {"AddFieldBI", 225, DISPATCH_METHOD, 2, vta_parameters_IConsoModel_AddFieldBI, VT_DISPATCH, vta_invoke_IConsoModel_AddFieldBI},
  {"IsExcelModel", 226, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsExcelModel},
  {"IsTextModel", 227, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsTextModel},
  {"IsConsoModel", 228, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsConsoModel},
  {"AsExcelModel", 229, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_AsExcelModel},
  {"AsTextModel", 230, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_AsTextModel},
  {"AsConsoModel", 231, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_AsConsoModel},
  {"type", 232, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_type},
  {"folder", 233, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_folder},
  {"AsModel", 234, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_AsModel},
  {"IsModified", 235, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsModified},
  {"QueryList", 236, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_QueryList},
  {"AddQuery", 237, DISPATCH_METHOD, 1, vta_parameters_IConsoModel_AddQuery, VT_DISPATCH, vta_invoke_IConsoModel_AddQuery},
  {"VirtualLinkList", 238, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_VirtualLinkList},
  {"AddVirtualLink", 239, DISPATCH_METHOD, 2, vta_parameters_IConsoModel_AddVirtualLink, VT_DISPATCH, vta_invoke_IConsoModel_AddVirtualLink},
  {"DuplicateTo", 240, DISPATCH_METHOD, 2, vta_parameters_IConsoModel_DuplicateTo, VT_DISPATCH, vta_invoke_IConsoModel_DuplicateTo},
  {"MoveTo", 241, DISPATCH_METHOD, 2, vta_parameters_IConsoModel_MoveTo, VT_BOOL, vta_invoke_IConsoModel_MoveTo},
  {"SourceConnection", 242, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_SourceConnection},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesIsAutomaticSQLText", 243, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DeleteLinesIsAutomaticSQLText, VT_EMPTY, vta_invoke_IConsoModel_put_DeleteLinesIsAutomaticSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_DeleteLinesSQLText},
  {"DeleteLinesSQLText", 244, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DeleteLinesSQLText, VT_EMPTY, vta_invoke_IConsoModel_put_DeleteLinesSQLText},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_DeleteLinesField},
  {"DeleteLinesField", 245, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DeleteLinesField, VT_EMPTY, vta_invoke_IConsoModel_put_DeleteLinesField},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_DeleteLinesOperator},
  {"DeleteLinesOperator", 246, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DeleteLinesOperator, VT_EMPTY, vta_invoke_IConsoModel_put_DeleteLinesOperator},
  {"DeleteLinesValue1", 247, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_DeleteLinesValue1},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_DeleteLinesValue2},
  {"DeleteLinesValue2", 248, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DeleteLinesValue2, VT_EMPTY, vta_invoke_IConsoModel_put_DeleteLinesValue2},
  {"Translation", 249, DISPATCH_PROPERTYGET, 1, vta_parameters_IConsoModel_get_Translation, VT_BSTR, vta_invoke_IConsoModel_get_Translation},
  {"Translation", 249, DISPATCH_PROPERTYPUT, 2, vta_parameters_IConsoModel_put_Translation, VT_EMPTY, vta_invoke_IConsoModel_put_Translation},
  {"DestinationPath", 250, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IConsoModel_get_DestinationPath},
  {"DestinationPath", 250, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_DestinationPath, VT_EMPTY, vta_invoke_IConsoModel_put_DestinationPath},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsCSVWithLabel},
  {"IsCSVWithLabel", 251, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsCSVWithLabel, VT_EMPTY, vta_invoke_IConsoModel_put_IsCSVWithLabel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IConsoModel_get_IsIncludeSourceModel},
  {"IsIncludeSourceModel", 252, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_IsIncludeSourceModel, VT_EMPTY, vta_invoke_IConsoModel_put_IsIncludeSourceModel},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_CountMultipleRaws},
  {"CountMultipleRaws", 253, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_CountMultipleRaws, VT_EMPTY, vta_invoke_IConsoModel_put_CountMultipleRaws},
  {"InsertionDestination", 254, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IConsoModel_get_InsertionDestination},
  {"InsertionDestination", 254, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_InsertionDestination, VT_EMPTY, vta_invoke_IConsoModel_put_InsertionDestination},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IConsoModel_get_KeyInsertUpdate},
  {"KeyInsertUpdate", 255, DISPATCH_PROPERTYPUT, 1, vta_parameters_IConsoModel_put_KeyInsertUpdate, VT_EMPTY, vta_invoke_IConsoModel_put_KeyInsertUpdate},
};
const VtaDispatchTable VtaDispatch_IConsoModel = {vta_members_IConsoModel, 80};

static HRESULT vta_invoke_IQuery_get_name(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IQuery_put_name(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IQuery_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IQuery_get_TableList(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)a;
  return object->lpVtbl->get_TableList(object, (ITableList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IQuery_AddTable(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)r;
  return object->lpVtbl->AddTable(object, (ITable*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IQuery_AddTable[] = {VT_DISPATCH};
static HRESULT vta_invoke_IQuery_RemoveTable(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)r;
  return object->lpVtbl->RemoveTable(object, (ITable*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IQuery_RemoveTable[] = {VT_DISPATCH};
static HRESULT vta_invoke_IQuery_Delete(void* self, VARIANT* a, VARIANT* r) {
  IQuery* object = (IQuery*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static const VtaDispatchMember vta_members_IQuery[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IQuery_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IQuery_put_name, VT_EMPTY, vta_invoke_IQuery_put_name},
  {"TableList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IQuery_get_TableList},
  {"AddTable", 203, DISPATCH_METHOD, 1, vta_parameters_IQuery_AddTable, VT_EMPTY, vta_invoke_IQuery_AddTable},
  {"RemoveTable", 204, DISPATCH_METHOD, 1, vta_parameters_IQuery_RemoveTable, VT_EMPTY, vta_invoke_IQuery_RemoveTable},
  {"Delete", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IQuery_Delete},
};
const VtaDispatchTable VtaDispatch_IQuery = {vta_members_IQuery, 6};

static HRESULT vta_invoke_IQueryList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IQueryList* object = (IQueryList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IQueryList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IQueryList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IQueryList* object = (IQueryList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IQuery**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IQueryList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IQueryList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IQueryList* object = (IQueryList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IQueryList[] = {
  {"ByName", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IQueryList_get_ByName, VT_DISPATCH, vta_invoke_IQueryList_get_ByName},
  {"ByIndex", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IQueryList_get_ByIndex, VT_DISPATCH, vta_invoke_IQueryList_get_ByIndex},
  {"Count", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IQueryList_get_Count},
};
const VtaDispatchTable VtaDispatch_IQueryList = {vta_members_IQueryList, 3};

static HRESULT vta_invoke_IVirtualLink_get_Table1(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)a;
  return object->lpVtbl->get_Table1(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IVirtualLink_get_Table2(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)a;
  return object->lpVtbl->get_Table2(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IVirtualLink_get_Field1(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)a;
  return object->lpVtbl->get_Field1(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IVirtualLink_put_Field1(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)r;
  return object->lpVtbl->put_Field1(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IVirtualLink_put_Field1[] = {VT_DISPATCH};
static HRESULT vta_invoke_IVirtualLink_get_Field2(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)a;
  return object->lpVtbl->get_Field2(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IVirtualLink_put_Field2(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)r;
  return object->lpVtbl->put_Field2(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IVirtualLink_put_Field2[] = {VT_DISPATCH};
static HRESULT vta_invoke_IVirtualLink_Delete(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLink* object = (IVirtualLink*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static const VtaDispatchMember vta_members_IVirtualLink[] = {
  {"Table1", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IVirtualLink_get_Table1},
  {"Table2", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IVirtualLink_get_Table2},
  {"Field1", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IVirtualLink_get_Field1},
  {"Field1", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IVirtualLink_put_Field1, VT_EMPTY, vta_invoke_IVirtualLink_put_Field1},
  {"Field2", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IVirtualLink_get_Field2},
  {"Field2", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IVirtualLink_put_Field2, VT_EMPTY, vta_invoke_IVirtualLink_put_Field2},
  {"Delete", 205, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IVirtualLink_Delete},
};
const VtaDispatchTable VtaDispatch_IVirtualLink = {vta_members_IVirtualLink, 7};

static HRESULT vta_invoke_IVirtualLinkList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLinkList* object = (IVirtualLinkList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IVirtualLink**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IVirtualLinkList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IVirtualLinkList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IVirtualLinkList* object = (IVirtualLinkList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IVirtualLinkList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IVirtualLinkList_get_ByIndex, VT_DISPATCH, vta_invoke_IVirtualLinkList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IVirtualLinkList_get_Count},
};
const VtaDispatchTable VtaDispatch_IVirtualLinkList = {vta_members_IVirtualLinkList, 2};

static HRESULT vta_invoke_IFilterReport_get_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsNot(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsNot(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsNot(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsNot[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFilterReport_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_get_AsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_AsFilter(object, (IFilter**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_IsFilter(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_get_AsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_AsGroup(object, (IFilterGroup**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_IsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsFilterReport(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_get_AsFilterReport(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_AsFilterReport(object, (IFilterReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_FilterOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_FilterOperator(object, (OperatorType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFilterReport_put_FilterOperator(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_FilterOperator(object, (OperatorType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_FilterOperator[] = {VT_I4};
static HRESULT vta_invoke_IFilterReport_get_Field(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Field(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_put_Field(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Field(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Field[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilterReport_get_Value2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Value2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Value2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Value2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Value2[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsActive(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsActive[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_Value1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Value1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_SQLText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_SQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_SQLText(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_SQLText[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAutomaticSQLText(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsAutomaticSQLText(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAutomaticSQLText(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsAutomaticSQLText[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_type(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_type(object, (FilterType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFilterReport_put_type(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_type(object, (FilterType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_type[] = {VT_I4};
static HRESULT vta_invoke_IFilterReport_get_TargetField1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_TargetField1(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_put_TargetField1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_TargetField1(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_TargetField1[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilterReport_get_TargetField2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_TargetField2(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_put_TargetField2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_TargetField2(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_TargetField2[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFilterReport_get_IsAlwaysApplied(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAlwaysApplied(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsAlwaysApplied(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAlwaysApplied(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsAlwaysApplied[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_DisplayText(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_DisplayText(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_get_Attribute1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Attribute1(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFilterReport_get_Attribute2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Attribute2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Attribute2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Attribute2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Attribute2[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_IsNew(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsNew(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsNew(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsNew(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsNew[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_Label(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Label(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Label(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Label(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Label[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_IsDisplayed(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsDisplayed(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsDisplayed[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_List1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_List1(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_List1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_List1(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_List1[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_List2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_List2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_List2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_List2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_List2[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_Prompt(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Prompt(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Prompt(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Prompt(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Prompt[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_IsAll(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_IsAll(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFilterReport_put_IsAll(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_IsAll(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_IsAll[] = {VT_BOOL};
static HRESULT vta_invoke_IFilterReport_get_DefaultValue1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_DefaultValue1(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_DefaultValue1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_DefaultValue1(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_DefaultValue1[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_DefaultValue2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_DefaultValue2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_DefaultValue2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_DefaultValue2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_DefaultValue2[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_Area1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Area1(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Area1(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Area1(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Area1[] = {VT_BSTR};
static HRESULT vta_invoke_IFilterReport_get_Area2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)a;
  return object->lpVtbl->get_Area2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFilterReport_put_Area2(void* self, VARIANT* a, VARIANT* r) {
  IFilterReport* object = (IFilterReport*)self;
  (void)r;
  return object->lpVtbl->put_Area2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFilterReport_put_Area2[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IFilterReport[] = {
  {"IsNot", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsNot},
  {"IsNot", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsNot, VT_EMPTY, vta_invoke_IFilterReport_put_IsNot},
  {"Delete", 202, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFilterReport_Delete},
  {"IsGroup", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsGroup},
  {"AsFilter", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_AsFilter},
  {"IsFilter", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsFilter},
  {"AsGroup", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_AsGroup},
  {"IsFilterReport", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsFilterReport},
  {"AsFilterReport", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_AsFilterReport},
  {"FilterOperator", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilterReport_get_FilterOperator},
  {"FilterOperator", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_FilterOperator, VT_EMPTY, vta_invoke_IFilterReport_put_FilterOperator},
  {"Field", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_Field},
  {"Field", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Field, VT_EMPTY, vta_invoke_IFilterReport_put_Field},
  {"Value2", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Value2},
  {"Value2", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Value2, VT_EMPTY, vta_invoke_IFilterReport_put_Value2},
  {"Value1", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_Value1},
  {"SQLText", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_SQLText},
  {"SQLText", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_SQLText, VT_EMPTY, vta_invoke_IFilterReport_put_SQLText},
  {"IsAutomaticSQLText", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsAutomaticSQLText},
  {"IsAutomaticSQLText", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsAutomaticSQLText, VT_EMPTY, vta_invoke_IFilterReport_put_IsAutomaticSQLText},
  {"SourceModel", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_SourceModel},
  {"IsActive", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsActive},
  {"IsActive", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsActive, VT_EMPTY, vta_invoke_IFilterReport_put_IsActive},
  {"type", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFilterReport_get_type},
  {"type", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_type, VT_EMPTY, vta_invoke_IFilterReport_put_type},
  {"TargetField1", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_TargetField1},
  {"TargetField1", 310, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_TargetField1, VT_EMPTY, vta_invoke_IFilterReport_put_TargetField1},
  {"TargetField2", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_TargetField2},
  {"TargetField2", 311, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_TargetField2, VT_EMPTY, vta_invoke_IFilterReport_put_TargetField2},
  {"IsAlwaysApplied", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsAlwaysApplied},
  {"IsAlwaysApplied", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsAlwaysApplied, VT_EMPTY, vta_invoke_IFilterReport_put_IsAlwaysApplied},
  {"DisplayText", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_DisplayText},
  {"Attribute1", 314, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFilterReport_get_Attribute1},
  {"Attribute2", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Attribute2},
  {"Attribute2", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Attribute2, VT_EMPTY, vta_invoke_IFilterReport_put_Attribute2},
  {"IsNew", 401, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsNew},
  {"IsNew", 401, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsNew, VT_EMPTY, vta_invoke_IFilterReport_put_IsNew},
  {"Label", 402, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Label},
  {"Label", 402, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Label, VT_EMPTY, vta_invoke_IFilterReport_put_Label},
  {"IsDisplayed", 403, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsDisplayed},
  {"IsDisplayed", 403, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsDisplayed, VT_EMPTY, vta_invoke_IFilterReport_put_IsDisplayed},
  {"List1", 404, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_List1},
  {"List1", 404, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_List1, VT_EMPTY, vta_invoke_IFilterReport_put_List1},
  {"List2", 405, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_List2},
  {"List2", 405, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_List2, VT_EMPTY, vta_invoke_IFilterReport_put_List2},
  {"Prompt", 406, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Prompt},
  {"Prompt", 406, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Prompt, VT_EMPTY, vta_invoke_IFilterReport_put_Prompt},
  {"IsAll", 407, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFilterReport_get_IsAll},
  {"IsAll", 407, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_IsAll, VT_EMPTY, vta_invoke_IFilterReport_put_IsAll},
  {"DefaultValue1", 408, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_DefaultValue1},
  {"DefaultValue1", 408, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_DefaultValue1, VT_EMPTY, vta_invoke_IFilterReport_put_DefaultValue1},
  {"DefaultValue2", 409, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_DefaultValue2},
  {"DefaultValue2", 409, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_DefaultValue2, VT_EMPTY, vta_invoke_IFilterReport_put_DefaultValue2},
  {"Area1", 410, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Area1},
  {"Area1", 410, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Area1, VT_EMPTY, vta_invoke_IFilterReport_put_Area1},
  {"Area2", 411, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFilterReport_get_Area2},
  {"Area2", 411, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFilterReport_put_Area2, VT_EMPTY, vta_invoke_IFilterReport_put_Area2},
};
const VtaDispatchTable VtaDispatch_IFilterReport = {vta_members_IFilterReport, 57};

static HRESULT vta_invoke_IApplicationIntake_get_Version(void* self, VARIANT* a, VARIANT* r) {
  IApplicationIntake* object = (IApplicationIntake*)self;
  (void)a;
  return object->lpVtbl->get_Version(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationIntake_get_ProjectList(void* self, VARIANT* a, VARIANT* r) {
  IApplicationIntake* object = (IApplicationIntake*)self;
  (void)a;
  return object->lpVtbl->get_ProjectList(object, (IProjectList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IApplicationIntake_get_Publisher(void* self, VARIANT* a, VARIANT* r) {
  IApplicationIntake* object = (IApplicationIntake*)self;
  (void)a;
  return object->lpVtbl->get_Publisher(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_IApplicationIntake[] = {
  {"Version", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationIntake_get_Version},
  {"ProjectList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IApplicationIntake_get_ProjectList},
  {"Publisher", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationIntake_get_Publisher},
};
const VtaDispatchTable VtaDispatch_IApplicationIntake = {vta_members_IApplicationIntake, 3};

static HRESULT vta_invoke_IPreferenceData_get_IsDisplayFieldToolTip(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayFieldToolTip(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsDisplayFieldToolTip(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayFieldToolTip(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsDisplayFieldToolTip[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsAllowModifyField(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsAllowModifyField(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsAllowModifyField(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsAllowModifyField(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsAllowModifyField[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsDeleteInRecycleBin(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsDeleteInRecycleBin(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsDeleteInRecycleBin(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsDeleteInRecycleBin(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsDeleteInRecycleBin[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsTargetTreeOpen(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsTargetTreeOpen(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsTargetTreeOpen(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsTargetTreeOpen(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsTargetTreeOpen[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsAskForDelete(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsAskForDelete(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsAskForDelete(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsAskForDelete(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsAskForDelete[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsAutoRefreshFileModel(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsAutoRefreshFileModel(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsAutoRefreshFileModel(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsAutoRefreshFileModel(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsAutoRefreshFileModel[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsKeepSQLName(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsKeepSQLName(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsKeepSQLName(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsKeepSQLName(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsKeepSQLName[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_IsTakeAccountFormerFilter(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_IsTakeAccountFormerFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceData_put_IsTakeAccountFormerFilter(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_IsTakeAccountFormerFilter(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_IsTakeAccountFormerFilter[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceData_get_ViewMode(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_ViewMode(object, (ViewType*)&(*r).lVal);
}
static HRESULT vta_invoke_IPreferenceData_put_ViewMode(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_ViewMode(object, (ViewType)a[0].lVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_ViewMode[] = {VT_I4};
static HRESULT vta_invoke_IPreferenceData_get_DeleteTableModel(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)a;
  return object->lpVtbl->get_DeleteTableModel(object, (DeleteTableModelType*)&(*r).lVal);
}
static HRESULT vta_invoke_IPreferenceData_put_DeleteTableModel(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceData* object = (IPreferenceData*)self;
  (void)r;
  return object->lpVtbl->put_DeleteTableModel(object, (DeleteTableModelType)a[0].lVal);
}
static const VARTYPE vta_parameters_IPreferenceData_put_DeleteTableModel[] = {VT_I4};
static const VtaDispatchMember vta_members_IPreferenceData[] = {
  {"IsDisplayFieldToolTip", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsDisplayFieldToolTip},
  {"IsDisplayFieldToolTip", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsDisplayFieldToolTip, VT_EMPTY, vta_invoke_IPreferenceData_put_IsDisplayFieldToolTip},
  {"IsAllowModifyField", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsAllowModifyField},
  {"IsAllowModifyField", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsAllowModifyField, VT_EMPTY, vta_invoke_IPreferenceData_put_IsAllowModifyField},
  {"IsDeleteInRecycleBin", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsDeleteInRecycleBin},
  {"IsDeleteInRecycleBin", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsDeleteInRecycleBin, VT_EMPTY, vta_invoke_IPreferenceData_put_IsDeleteInRecycleBin},
  {"IsTargetTreeOpen", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsTargetTreeOpen},
  {"IsTargetTreeOpen", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsTargetTreeOpen, VT_EMPTY, vta_invoke_IPreferenceData_put_IsTargetTreeOpen},
  {"IsAskForDelete", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsAskForDelete},
  {"IsAskForDelete", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsAskForDelete, VT_EMPTY, vta_invoke_IPreferenceData_put_IsAskForDelete},
  {"IsAutoRefreshFileModel", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsAutoRefreshFileModel},
  {"IsAutoRefreshFileModel", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsAutoRefreshFileModel, VT_EMPTY, vta_invoke_IPreferenceData_put_IsAutoRefreshFileModel},
  {"IsKeepSQLName", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsKeepSQLName},
  {"IsKeepSQLName", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsKeepSQLName, VT_EMPTY, vta_invoke_IPreferenceData_put_IsKeepSQLName},
  {"IsTakeAccountFormerFilter", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceData_get_IsTakeAccountFormerFilter},
  {"IsTakeAccountFormerFilter", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_IsTakeAccountFormerFilter, VT_EMPTY, vta_invoke_IPreferenceData_put_IsTakeAccountFormerFilter},
  {"ViewMode", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPreferenceData_get_ViewMode},
  {"ViewMode", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_ViewMode, VT_EMPTY, vta_invoke_IPreferenceData_put_ViewMode},
  {"DeleteTableModel", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPreferenceData_get_DeleteTableModel},
  {"DeleteTableModel", 210, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceData_put_DeleteTableModel, VT_EMPTY, vta_invoke_IPreferenceData_put_DeleteTableModel},
};
const VtaDispatchTable VtaDispatch_IPreferenceData = {vta_members_IPreferenceData, 20};

static HRESULT vta_invoke_IPreferenceBuilder_get_LoadMode(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_LoadMode(object, (LoadModeType*)&(*r).lVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_LoadMode(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_LoadMode(object, (LoadModeType)a[0].lVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_LoadMode[] = {VT_I4};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsBackup(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsBackup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsBackup(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsBackup(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsBackup[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsBackupWithWarningMessage(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsBackupWithWarningMessage(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsBackupWithWarningMessage(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsBackupWithWarningMessage(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsBackupWithWarningMessage[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsConfirmDeletion(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsConfirmDeletion(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsConfirmDeletion(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsConfirmDeletion(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsConfirmDeletion[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsDoubleClickDelete(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsDoubleClickDelete(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsDoubleClickDelete(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsDoubleClickDelete(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsDoubleClickDelete[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsPromptRecoverParam(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsPromptRecoverParam(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsPromptRecoverParam(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsPromptRecoverParam(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsPromptRecoverParam[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsTakeAccountFormerFilter(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsTakeAccountFormerFilter(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsTakeAccountFormerFilter(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsTakeAccountFormerFilter(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsTakeAccountFormerFilter[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsDisplayAllFieldsInZoom(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayAllFieldsInZoom(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsDisplayAllFieldsInZoom(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayAllFieldsInZoom(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsDisplayAllFieldsInZoom[] = {VT_BOOL};
static HRESULT vta_invoke_IPreferenceBuilder_get_IsDisplayReportNotBelongToProject(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayReportNotBelongToProject(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IPreferenceBuilder_put_IsDisplayReportNotBelongToProject(void* self, VARIANT* a, VARIANT* r) {
  IPreferenceBuilder* object = (IPreferenceBuilder*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayReportNotBelongToProject(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IPreferenceBuilder_put_IsDisplayReportNotBelongToProject[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IPreferenceBuilder[] = {
  {"LoadMode", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPreferenceBuilder_get_LoadMode},
  {"LoadMode", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_LoadMode, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_LoadMode},
  {"IsBackup", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsBackup},
  {"IsBackup", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsBackup, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsBackup},
  {"IsBackupWithWarningMessage", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsBackupWithWarningMessage},
  {"IsBackupWithWarningMessage", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsBackupWithWarningMessage, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsBackupWithWarningMessage},
  {"IsConfirmDeletion", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsConfirmDeletion},
  {"IsConfirmDeletion", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsConfirmDeletion, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsConfirmDeletion},
  {"IsDoubleClickDelete", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsDoubleClickDelete},
  {"IsDoubleClickDelete", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsDoubleClickDelete, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsDoubleClickDelete},
  {"IsPromptRecoverParam", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsPromptRecoverParam},
  {"IsPromptRecoverParam", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsPromptRecoverParam, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsPromptRecoverParam},
  {"IsTakeAccountFormerFilter", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsTakeAccountFormerFilter},
  {"IsTakeAccountFormerFilter", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsTakeAccountFormerFilter, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsTakeAccountFormerFilter},
  {"IsDisplayAllFieldsInZoom", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsDisplayAllFieldsInZoom},
  {"IsDisplayAllFieldsInZoom", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsDisplayAllFieldsInZoom, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsDisplayAllFieldsInZoom},
  {"IsDisplayReportNotBelongToProject", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IPreferenceBuilder_get_IsDisplayReportNotBelongToProject},
  {"IsDisplayReportNotBelongToProject", 209, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPreferenceBuilder_put_IsDisplayReportNotBelongToProject, VT_EMPTY, vta_invoke_IPreferenceBuilder_put_IsDisplayReportNotBelongToProject},
};
const VtaDispatchTable VtaDispatch_IPreferenceBuilder = {vta_members_IPreferenceBuilder, 18};

static HRESULT vta_invoke_IApplicationWeb_get_Version(void* self, VARIANT* a, VARIANT* r) {
  IApplicationWeb* object = (IApplicationWeb*)self;
  (void)a;
  return object->lpVtbl->get_Version(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationWeb_get_Publisher(void* self, VARIANT* a, VARIANT* r) {
  IApplicationWeb* object = (IApplicationWeb*)self;
  (void)a;
  return object->lpVtbl->get_Publisher(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IApplicationWeb_AddProject(void* self, VARIANT* a, VARIANT* r) {
  IApplicationWeb* object = (IApplicationWeb*)self;
  return object->lpVtbl->AddProject(object, a[0].bstrVal, a[1].bstrVal, (IProjectWeb**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IApplicationWeb_AddProject[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IApplicationWeb_Journal(void* self, VARIANT* a, VARIANT* r) {
  IApplicationWeb* object = (IApplicationWeb*)self;
  (void)r;
  return object->lpVtbl->Journal(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IApplicationWeb_Journal[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IApplicationWeb[] = {
  {"Version", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationWeb_get_Version},
  {"Journal", 202, DISPATCH_METHOD, 1, vta_parameters_IApplicationWeb_Journal, VT_EMPTY, vta_invoke_IApplicationWeb_Journal},
  {"Publisher", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IApplicationWeb_get_Publisher},
  {"AddProject", 205, DISPATCH_METHOD, 2, vta_parameters_IApplicationWeb_AddProject, VT_DISPATCH, vta_invoke_IApplicationWeb_AddProject},
};
const VtaDispatchTable VtaDispatch_IApplicationWeb = {vta_members_IApplicationWeb, 4};

static HRESULT vta_invoke_IReporting_get_PageHeader(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_PageHeader(object, (IPage**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReporting_get_PageList(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_PageList(object, (IPageList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReporting_get_RecipientList(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_RecipientList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReporting_get_IsStartPublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_IsStartPublication(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReporting_put_IsStartPublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_IsStartPublication(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReporting_put_IsStartPublication[] = {VT_BOOL};
static HRESULT vta_invoke_IReporting_get_IsEndPublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_IsEndPublication(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReporting_put_IsEndPublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_IsEndPublication(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReporting_put_IsEndPublication[] = {VT_BOOL};
static HRESULT vta_invoke_IReporting_get_StartDatePublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_StartDatePublication(object, &(*r).date);
}
static HRESULT vta_invoke_IReporting_put_StartDatePublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_StartDatePublication(object, a[0].date);
}
static const VARTYPE vta_parameters_IReporting_put_StartDatePublication[] = {VT_DATE};
static HRESULT vta_invoke_IReporting_get_EndDatePublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_EndDatePublication(object, &(*r).date);
}
static HRESULT vta_invoke_IReporting_put_EndDatePublication(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_EndDatePublication(object, a[0].date);
}
static const VARTYPE vta_parameters_IReporting_put_EndDatePublication[] = {VT_DATE};
static HRESULT vta_invoke_IReporting_get_name(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_get_ReportByName(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  return object->lpVtbl->get_ReportByName(object, a[0].bstrVal, (IReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReporting_get_ReportByName[] = {VT_BSTR};
static HRESULT vta_invoke_IReporting_SortedReportList(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->SortedReportList(object, (IReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IReporting_get_IsWithoutHeader(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_IsWithoutHeader(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReporting_put_IsWithoutHeader(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_IsWithoutHeader(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReporting_put_IsWithoutHeader[] = {VT_BOOL};
static HRESULT vta_invoke_IReporting_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReporting_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IReporting_get_DescriptionHTML(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_DescriptionHTML(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_get_LoadError(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_LoadError(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_get_IsHideTab(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_IsHideTab(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReporting_put_IsHideTab(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_IsHideTab(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IReporting_put_IsHideTab[] = {VT_BOOL};
static HRESULT vta_invoke_IReporting_Save(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Save(object);
}
static HRESULT vta_invoke_IReporting_Delete(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IReporting_RemoveRecipient(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->RemoveRecipient(object, (IUser*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IReporting_RemoveRecipient[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReporting_AddRecipient(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->AddRecipient(object, (IUser*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IReporting_AddRecipient[] = {VT_DISPATCH};
static HRESULT vta_invoke_IReporting_AddNewPage(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  return object->lpVtbl->AddNewPage(object, a[0].bstrVal, (IPage**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReporting_AddNewPage[] = {VT_BSTR};
static HRESULT vta_invoke_IReporting_get_folder(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_folder(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_put_folder(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_folder(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReporting_put_folder[] = {VT_BSTR};
static HRESULT vta_invoke_IReporting_get_Owner(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)a;
  return object->lpVtbl->get_Owner(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IReporting_put_Owner(void* self, VARIANT* a, VARIANT* r) {
  IReporting* object = (IReporting*)self;
  (void)r;
  return object->lpVtbl->put_Owner(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IReporting_put_Owner[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IReporting[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_name},
  {"PageHeader", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReporting_get_PageHeader},
  {"PageList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReporting_get_PageList},
  {"RecipientList", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IReporting_get_RecipientList},
  {"IsStartPublication", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReporting_get_IsStartPublication},
  {"IsStartPublication", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_IsStartPublication, VT_EMPTY, vta_invoke_IReporting_put_IsStartPublication},
  {"IsEndPublication", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReporting_get_IsEndPublication},
  {"IsEndPublication", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_IsEndPublication, VT_EMPTY, vta_invoke_IReporting_put_IsEndPublication},
  {"StartDatePublication", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IReporting_get_StartDatePublication},
  {"StartDatePublication", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_StartDatePublication, VT_EMPTY, vta_invoke_IReporting_put_StartDatePublication},
  {"EndDatePublication", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_DATE, vta_invoke_IReporting_get_EndDatePublication},
  {"EndDatePublication", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_EndDatePublication, VT_EMPTY, vta_invoke_IReporting_put_EndDatePublication},
  {"ReportByName", 209, DISPATCH_PROPERTYGET, 1, vta_parameters_IReporting_get_ReportByName, VT_DISPATCH, vta_invoke_IReporting_get_ReportByName},
  {"SortedReportList", 210, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IReporting_SortedReportList},
  {"IsWithoutHeader", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReporting_get_IsWithoutHeader},
  {"IsWithoutHeader", 211, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_IsWithoutHeader, VT_EMPTY, vta_invoke_IReporting_put_IsWithoutHeader},
  {"Description", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_Description},
  {"Description", 212, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_Description, VT_EMPTY, vta_invoke_IReporting_put_Description},
  {"DescriptionHTML", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_DescriptionHTML},
  {"IsHideTab", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReporting_get_IsHideTab},
  {"IsHideTab", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_IsHideTab, VT_EMPTY, vta_invoke_IReporting_put_IsHideTab},
  {"Save", 215, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReporting_Save},
  {"LoadError", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_LoadError},
  {"Delete", 217, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IReporting_Delete},
  {"AddNewPage", 218, DISPATCH_METHOD, 1, vta_parameters_IReporting_AddNewPage, VT_DISPATCH, vta_invoke_IReporting_AddNewPage},
  {"RemoveRecipient", 219, DISPATCH_METHOD, 1, vta_parameters_IReporting_RemoveRecipient, VT_EMPTY, vta_invoke_IReporting_RemoveRecipient},
  {"AddRecipient", 220, DISPATCH_METHOD, 1, vta_parameters_IReporting_AddRecipient, VT_EMPTY, vta_invoke_IReporting_AddRecipient},
  {"folder", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_folder},
  {"folder", 221, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_folder, VT_EMPTY, vta_invoke_IReporting_put_folder},
  {"Owner", 222, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IReporting_get_Owner},
  {"Owner", 222, DISPATCH_PROPERTYPUT, 1, vta_parameters_IReporting_put_Owner, VT_EMPTY, vta_invoke_IReporting_put_Owner},
};
const VtaDispatchTable VtaDispatch_IReporting = {vta_members_IReporting, 31};

static HRESULT vta_invoke_IPage_get_ReportList(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_ReportList(object, (IReportList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IPage_get_CountRow(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_CountRow(object, &(*r).lVal);
}
static HRESULT vta_invoke_IPage_put_CountRow(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)r;
  return object->lpVtbl->put_CountRow(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IPage_put_CountRow[] = {VT_I4};
static HRESULT vta_invoke_IPage_get_CountColumn(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_CountColumn(object, &(*r).lVal);
}
static HRESULT vta_invoke_IPage_put_CountColumn(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)r;
  return object->lpVtbl->put_CountColumn(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IPage_put_CountColumn[] = {VT_I4};
static HRESULT vta_invoke_IPage_get_MergeList(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_MergeList(object, (IMergeList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IPage_get_name(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IPage_get_SizeRowList(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  (void)a;
  return object->lpVtbl->get_SizeRowList(object, (ISizeList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IPage_AddNewMerge(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  return object->lpVtbl->AddNewMerge(object, a[0].lVal, a[1].lVal, a[2].lVal, a[3].lVal, (IMerge**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IPage_AddNewMerge[] = {VT_I4, VT_I4, VT_I4, VT_I4};
static HRESULT vta_invoke_IPage_AddNewReport(void* self, VARIANT* a, VARIANT* r) {
  IPage* object = (IPage*)self;
  return object->lpVtbl->AddNewReport(object, a[0].lVal, a[1].lVal, (IReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IPage_AddNewReport[] = {VT_I4, VT_I4};
static const VtaDispatchMember vta_members_IPage[] = {
  {"ReportList", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IPage_get_ReportList},
  {"CountRow", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPage_get_CountRow},
  {"CountRow", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPage_put_CountRow, VT_EMPTY, vta_invoke_IPage_put_CountRow},
  {"CountColumn", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPage_get_CountColumn},
  {"CountColumn", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IPage_put_CountColumn, VT_EMPTY, vta_invoke_IPage_put_CountColumn},
  {"MergeList", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IPage_get_MergeList},
  {"name", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IPage_get_name},
  {"SizeRowList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IPage_get_SizeRowList},
  {"AddNewMerge", 208, DISPATCH_METHOD, 4, vta_parameters_IPage_AddNewMerge, VT_DISPATCH, vta_invoke_IPage_AddNewMerge},
  {"AddNewReport", 209, DISPATCH_METHOD, 2, vta_parameters_IPage_AddNewReport, VT_DISPATCH, vta_invoke_IPage_AddNewReport},
};
const VtaDispatchTable VtaDispatch_IPage = {vta_members_IPage, 10};

static HRESULT vta_invoke_IMerge_get_FirstRow(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)a;
  return object->lpVtbl->get_FirstRow(object, &(*r).lVal);
}
static HRESULT vta_invoke_IMerge_put_FirstRow(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)r;
  return object->lpVtbl->put_FirstRow(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IMerge_put_FirstRow[] = {VT_I4};
static HRESULT vta_invoke_IMerge_get_FirstColumn(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)a;
  return object->lpVtbl->get_FirstColumn(object, &(*r).lVal);
}
static HRESULT vta_invoke_IMerge_put_FirstColumn(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)r;
  return object->lpVtbl->put_FirstColumn(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IMerge_put_FirstColumn[] = {VT_I4};
static HRESULT vta_invoke_IMerge_get_LastRow(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)a;
  return object->lpVtbl->get_LastRow(object, &(*r).lVal);
}
static HRESULT vta_invoke_IMerge_put_LastRow(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)r;
  return object->lpVtbl->put_LastRow(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IMerge_put_LastRow[] = {VT_I4};
static HRESULT vta_invoke_IMerge_get_LastColumn(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)a;
  return object->lpVtbl->get_LastColumn(object, &(*r).lVal);
}
static HRESULT vta_invoke_IMerge_put_LastColumn(void* self, VARIANT* a, VARIANT* r) {
  IMerge* object = (IMerge*)self;
  (void)r;
  return object->lpVtbl->put_LastColumn(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IMerge_put_LastColumn[] = {VT_I4};
static const VtaDispatchMember vta_members_IMerge[] = {
  {"FirstRow", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IMerge_get_FirstRow},
  {"FirstRow", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IMerge_put_FirstRow, VT_EMPTY, vta_invoke_IMerge_put_FirstRow},
  {"FirstColumn", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IMerge_get_FirstColumn},
  {"FirstColumn", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IMerge_put_FirstColumn, VT_EMPTY, vta_invoke_IMerge_put_FirstColumn},
  {"LastRow", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IMerge_get_LastRow},
  {"LastRow", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IMerge_put_LastRow, VT_EMPTY, vta_invoke_IMerge_put_LastRow},
  {"LastColumn", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IMerge_get_LastColumn},
  {"LastColumn", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IMerge_put_LastColumn, VT_EMPTY, vta_invoke_IMerge_put_LastColumn},
};
const VtaDispatchTable VtaDispatch_IMerge = {vta_members_IMerge, 8};

static HRESULT vta_invoke_IProjectWeb_Load(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->Load(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectWeb_Load[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectWeb_get_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectWeb_put_name(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectWeb_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectWeb_get_ConnectionList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_ConnectionList(object, (IConnectionList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_DW(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_DW(object, (IConnection**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_UserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_UserList(object, (IUserList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_DistributedDirectoryList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_DistributedDirectoryList(object, (IDistributedDirectoryList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_KernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectWeb_put_KernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->put_KernfoldPath(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectWeb_put_KernfoldPath[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectWeb_Delete(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IProjectWeb_get_NameAndKernfoldPath(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_NameAndKernfoldPath(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectMessenger(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_AsProjectMessenger(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectMessenger(object, (IProjectMessenger**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectBuilder(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_AsProjectBuilder(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectBuilder(object, (IProjectBuilder**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsETL(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_put_IsETL(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->put_IsETL(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IProjectWeb_put_IsETL[] = {VT_BOOL};
static HRESULT vta_invoke_IProjectWeb_LoadUserList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->LoadUserList(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsProjectWeb(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_AsProjectWeb(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_AsProjectWeb(object, (IProjectWeb**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_LanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_LanguageList(object, (ILanguageList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_SaveLanguageList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveLanguageList(object);
}
static HRESULT vta_invoke_IProjectWeb_get_I18nEntity(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  return object->lpVtbl->get_I18nEntity(object, (I18nType)a[0].lVal, (II18nEntity**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectWeb_get_I18nEntity[] = {VT_I4};
static HRESULT vta_invoke_IProjectWeb_get_Attributs(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_Attributs(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_SaveProperties(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->SaveProperties(object);
}
static HRESULT vta_invoke_IProjectWeb_get_Report(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_Report(object, (IReport**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_LoadWithUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->LoadWithUser(object, a[0].boolVal, (IUser*)a[1].pdispVal);
}
static const VARTYPE vta_parameters_IProjectWeb_LoadWithUser[] = {VT_BOOL, VT_DISPATCH};
static HRESULT vta_invoke_IProjectWeb_get_ReportingList(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_ReportingList(object, (IReportingList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IProjectWeb_get_ReportingListWithUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  return object->lpVtbl->get_ReportingListWithUser(object, a[0].bstrVal, (IReportingList**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IProjectWeb_get_ReportingListWithUser[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectWeb_LoadReportingListWithUser(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->LoadReportingListWithUser(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectWeb_LoadReportingListWithUser[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectWeb_LoadWithUserAsync(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->LoadWithUserAsync(object, a[0].boolVal, (IUser*)a[1].pdispVal);
}
static const VARTYPE vta_parameters_IProjectWeb_LoadWithUserAsync[] = {VT_BOOL, VT_DISPATCH};
static HRESULT vta_invoke_IProjectWeb_get_IsLoadWithUserAsyncBusy(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsLoadWithUserAsyncBusy(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsLoadWithUserAsyncError(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsLoadWithUserAsyncError(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_LoadWithUserAsyncErrorMessage(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_LoadWithUserAsyncErrorMessage(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IProjectWeb_LoadReportingListWithUserAsync(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)r;
  return object->lpVtbl->LoadReportingListWithUserAsync(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IProjectWeb_LoadReportingListWithUserAsync[] = {VT_BSTR};
static HRESULT vta_invoke_IProjectWeb_get_IsLoadReportingListWithUserAsyncBusy(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsLoadReportingListWithUserAsyncBusy(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_IsLoadReportingListWithUserAsyncError(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_IsLoadReportingListWithUserAsyncError(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IProjectWeb_get_LoadReportingListWithUserErrorMessage(void* self, VARIANT* a, VARIANT* r) {
  IProjectWeb* object = (IProjectWeb*)self;
  (void)a;
  return object->lpVtbl->get_LoadReportingListWithUserErrorMessage(object, &(*r).bstrVal);
}
static const VtaDispatchMember vta_members_IProjectWeb[] = {
  {"Load", 201, DISPATCH_METHOD, 1, vta_parameters_IProjectWeb_Load, VT_EMPTY, vta_invoke_IProjectWeb_Load},
  {"name", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectWeb_get_name},
  {"name", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectWeb_put_name, VT_EMPTY, vta_invoke_IProjectWeb_put_name},
  {"ConnectionList", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_ConnectionList},
  {"DW", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_DW},
  {"UserList", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_UserList},
  {"DistributedDirectoryList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_DistributedDirectoryList},
  {"KernfoldPath", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectWeb_get_KernfoldPath},
  {"KernfoldPath", 207, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectWeb_put_KernfoldPath, VT_EMPTY, vta_invoke_IProjectWeb_put_KernfoldPath},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectWeb_Delete},
  {"NameAndKernfoldPath", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectWeb_get_NameAndKernfoldPath},
  {"IsProjectMessenger", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsProjectMessenger},
  {"AsProjectMessenger", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_AsProjectMessenger},
  {"IsProjectBuilder", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsProjectBuilder},
  {"AsProjectBuilder", 213, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_AsProjectBuilder},
  {"IsETL", 214, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsETL},
  {"IsETL", 214, DISPATCH_PROPERTYPUT, 1, vta_parameters_IProjectWeb_put_IsETL, VT_EMPTY, vta_invoke_IProjectWeb_put_IsETL},
  {"LoadUserList", 215, DISPATCH_METHOD, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_LoadUserList},
  {"IsProjectWeb", 216, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsProjectWeb},
  {"AsProjectWeb", 217, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_AsProjectWeb},
  {"LanguageList", 218, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_LanguageList},
  {"SaveLanguageList", 219, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectWeb_SaveLanguageList},
  {"I18nEntity", 220, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectWeb_get_I18nEntity, VT_DISPATCH, vta_invoke_IProjectWeb_get_I18nEntity},
  {"Attributs", 221, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_Attributs},
  {"SaveProperties", 222, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IProjectWeb_SaveProperties},
  {"Report", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_Report},
  {"LoadWithUser", 302, DISPATCH_METHOD, 2, vta_parameters_IProjectWeb_LoadWithUser, VT_EMPTY, vta_invoke_IProjectWeb_LoadWithUser},
  {"ReportingList", 401, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IProjectWeb_get_ReportingList},
  {"ReportingListWithUser", 402, DISPATCH_PROPERTYGET, 1, vta_parameters_IProjectWeb_get_ReportingListWithUser, VT_DISPATCH, vta_invoke_IProjectWeb_get_ReportingListWithUser},
  {"LoadReportingListWithUser", 404, DISPATCH_METHOD, 1, vta_parameters_IProjectWeb_LoadReportingListWithUser, VT_EMPTY, vta_invoke_IProjectWeb_LoadReportingListWithUser},
  {"LoadWithUserAsync", 405, DISPATCH_METHOD, 2, vta_parameters_IProjectWeb_LoadWithUserAsync, VT_EMPTY, vta_invoke_IProjectWeb_LoadWithUserAsync},
  {"IsLoadWithUserAsyncBusy", 406, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsLoadWithUserAsyncBusy},
  {"IsLoadWithUserAsyncError", 407, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsLoadWithUserAsyncError},
  {"LoadWithUserAsyncErrorMessage", 408, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectWeb_get_LoadWithUserAsyncErrorMessage},
  {"LoadReportingListWithUserAsync", 409, DISPATCH_METHOD, 1, vta_parameters_IProjectWeb_LoadReportingListWithUserAsync, VT_EMPTY, vta_invoke_IProjectWeb_LoadReportingListWithUserAsync},
  {"IsLoadReportingListWithUserAsyncBusy", 410, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsLoadReportingListWithUserAsyncBusy},
  {"IsLoadReportingListWithUserAsyncError", 411, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IProjectWeb_get_IsLoadReportingListWithUserAsyncError},
  {"LoadReportingListWithUserErrorMessage", 412, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IProjectWeb_get_LoadReportingListWithUserErrorMessage},
};
const VtaDispatchTable VtaDispatch_IProjectWeb = {vta_members_IProjectWeb, 38};

static HRESULT vta_invoke_IReportList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IReportList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReportList_get_ByRowAndColumn(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  return object->lpVtbl->get_ByRowAndColumn(object, a[0].lVal, a[1].lVal, (IReport**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportList_get_ByRowAndColumn[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_IReportList_get_NameByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  return object->lpVtbl->get_NameByIndex(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IReportList_get_NameByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportList_get_HasFieldAreaConditionVisible(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  (void)a;
  return object->lpVtbl->get_HasFieldAreaConditionVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IReportList_get_TypeByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportList* object = (IReportList*)self;
  return object->lpVtbl->get_TypeByIndex(object, a[0].lVal, (ReportType*)&(*r).lVal);
}
static const VARTYPE vta_parameters_IReportList_get_TypeByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IReportList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportList_get_ByIndex, VT_DISPATCH, vta_invoke_IReportList_get_ByIndex},
  {"ByName", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportList_get_ByName, VT_DISPATCH, vta_invoke_IReportList_get_ByName},
  {"Count", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReportList_get_Count},
  {"ByRowAndColumn", 204, DISPATCH_PROPERTYGET, 2, vta_parameters_IReportList_get_ByRowAndColumn, VT_DISPATCH, vta_invoke_IReportList_get_ByRowAndColumn},
  {"NameByIndex", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportList_get_NameByIndex, VT_BSTR, vta_invoke_IReportList_get_NameByIndex},
  {"HasFieldAreaConditionVisible", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IReportList_get_HasFieldAreaConditionVisible},
  {"TypeByIndex", 207, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportList_get_TypeByIndex, VT_I4, vta_invoke_IReportList_get_TypeByIndex},
};
const VtaDispatchTable VtaDispatch_IReportList = {vta_members_IReportList, 7};

static HRESULT vta_invoke_IMergeList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IMerge**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IMergeList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IMergeList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IMergeList_get_FirstRowByIndex(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  return object->lpVtbl->get_FirstRowByIndex(object, a[0].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_IMergeList_get_FirstRowByIndex[] = {VT_I4};
static HRESULT vta_invoke_IMergeList_get_FirstColumnByIndex(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  return object->lpVtbl->get_FirstColumnByIndex(object, a[0].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_IMergeList_get_FirstColumnByIndex[] = {VT_I4};
static HRESULT vta_invoke_IMergeList_get_LastRowByIndex(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  return object->lpVtbl->get_LastRowByIndex(object, a[0].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_IMergeList_get_LastRowByIndex[] = {VT_I4};
static HRESULT vta_invoke_IMergeList_get_LastColumnByIndex(void* self, VARIANT* a, VARIANT* r) {
  IMergeList* object = (IMergeList*)self;
  return object->lpVtbl->get_LastColumnByIndex(object, a[0].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_IMergeList_get_LastColumnByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_IMergeList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IMergeList_get_ByIndex, VT_DISPATCH, vta_invoke_IMergeList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IMergeList_get_Count},
  {"FirstRowByIndex", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IMergeList_get_FirstRowByIndex, VT_I4, vta_invoke_IMergeList_get_FirstRowByIndex},
  {"FirstColumnByIndex", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_IMergeList_get_FirstColumnByIndex, VT_I4, vta_invoke_IMergeList_get_FirstColumnByIndex},
  {"LastRowByIndex", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_IMergeList_get_LastRowByIndex, VT_I4, vta_invoke_IMergeList_get_LastRowByIndex},
  {"LastColumnByIndex", 206, DISPATCH_PROPERTYGET, 1, vta_parameters_IMergeList_get_LastColumnByIndex, VT_I4, vta_invoke_IMergeList_get_LastColumnByIndex},
};
const VtaDispatchTable VtaDispatch_IMergeList = {vta_members_IMergeList, 6};

static HRESULT vta_invoke_IPageList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IPageList* object = (IPageList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IPage**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IPageList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IPageList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IPageList* object = (IPageList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IPageList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IPageList_get_ByIndex, VT_DISPATCH, vta_invoke_IPageList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IPageList_get_Count},
};
const VtaDispatchTable VtaDispatch_IPageList = {vta_members_IPageList, 2};

static HRESULT vta_invoke_IReportingList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IReporting**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportingList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportingList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IReportingList_get_ByName(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->get_ByName(object, a[0].bstrVal, (IReporting**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportingList_get_ByName[] = {VT_BSTR};
static HRESULT vta_invoke_IReportingList_get_NameByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->get_NameByIndex(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IReportingList_get_NameByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportingList_get_DescriptionHTMLByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->get_DescriptionHTMLByIndex(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IReportingList_get_DescriptionHTMLByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportingList_get_LoadErrorByIndex(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->get_LoadErrorByIndex(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IReportingList_get_LoadErrorByIndex[] = {VT_I4};
static HRESULT vta_invoke_IReportingList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  IReportingList* object = (IReportingList*)self;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, (IReporting**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IReportingList_AddNew[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IReportingList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportingList_get_ByIndex, VT_DISPATCH, vta_invoke_IReportingList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IReportingList_get_Count},
  {"ByName", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportingList_get_ByName, VT_DISPATCH, vta_invoke_IReportingList_get_ByName},
  {"NameByIndex", 204, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportingList_get_NameByIndex, VT_BSTR, vta_invoke_IReportingList_get_NameByIndex},
  {"DescriptionHTMLByIndex", 205, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportingList_get_DescriptionHTMLByIndex, VT_BSTR, vta_invoke_IReportingList_get_DescriptionHTMLByIndex},
  {"LoadErrorByIndex", 206, DISPATCH_PROPERTYGET, 1, vta_parameters_IReportingList_get_LoadErrorByIndex, VT_BSTR, vta_invoke_IReportingList_get_LoadErrorByIndex},
  {"AddNew", 207, DISPATCH_METHOD, 1, vta_parameters_IReportingList_AddNew, VT_DISPATCH, vta_invoke_IReportingList_AddNew},
};
const VtaDispatchTable VtaDispatch_IReportingList = {vta_members_IReportingList, 7};

static HRESULT vta_invoke_IAlert_get_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_IsActive(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IAlert_put_IsActive(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_IsActive(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IAlert_put_IsActive[] = {VT_BOOL};
static HRESULT vta_invoke_IAlert_get_Operator(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_Operator(object, (OperatorAlertType*)&(*r).lVal);
}
static HRESULT vta_invoke_IAlert_put_Operator(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_Operator(object, (OperatorAlertType)a[0].lVal);
}
static const VARTYPE vta_parameters_IAlert_put_Operator[] = {VT_I4};
static HRESULT vta_invoke_IAlert_get_Value1(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_Value1(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IAlert_put_Value1(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_Value1(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IAlert_put_Value1[] = {VT_BSTR};
static HRESULT vta_invoke_IAlert_get_Value2(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_Value2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IAlert_put_Value2(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_Value2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IAlert_put_Value2[] = {VT_BSTR};
static HRESULT vta_invoke_IAlert_get_ValueNum1(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_ValueNum1(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IAlert_put_ValueNum1(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_ValueNum1(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IAlert_put_ValueNum1[] = {VT_BSTR};
static HRESULT vta_invoke_IAlert_get_ValueNum2(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_ValueNum2(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IAlert_put_ValueNum2(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_ValueNum2(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IAlert_put_ValueNum2[] = {VT_BSTR};
static HRESULT vta_invoke_IAlert_get_Format(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_Format(object, (ICellFormat**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IAlert_get_IsDisplayed(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)a;
  return object->lpVtbl->get_IsDisplayed(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IAlert_put_IsDisplayed(void* self, VARIANT* a, VARIANT* r) {
  IAlert* object = (IAlert*)self;
  (void)r;
  return object->lpVtbl->put_IsDisplayed(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IAlert_put_IsDisplayed[] = {VT_BOOL};
static const VtaDispatchMember vta_members_IAlert[] = {
  {"IsActive", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IAlert_get_IsActive},
  {"IsActive", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_IsActive, VT_EMPTY, vta_invoke_IAlert_put_IsActive},
  {"Operator", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IAlert_get_Operator},
  {"Operator", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_Operator, VT_EMPTY, vta_invoke_IAlert_put_Operator},
  {"Value1", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IAlert_get_Value1},
  {"Value1", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_Value1, VT_EMPTY, vta_invoke_IAlert_put_Value1},
  {"Value2", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IAlert_get_Value2},
  {"Value2", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_Value2, VT_EMPTY, vta_invoke_IAlert_put_Value2},
  {"ValueNum1", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IAlert_get_ValueNum1},
  {"ValueNum1", 205, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_ValueNum1, VT_EMPTY, vta_invoke_IAlert_put_ValueNum1},
  {"ValueNum2", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IAlert_get_ValueNum2},
  {"ValueNum2", 206, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_ValueNum2, VT_EMPTY, vta_invoke_IAlert_put_ValueNum2},
  {"Format", 207, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IAlert_get_Format},
  {"IsDisplayed", 208, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IAlert_get_IsDisplayed},
  {"IsDisplayed", 208, DISPATCH_PROPERTYPUT, 1, vta_parameters_IAlert_put_IsDisplayed, VT_EMPTY, vta_invoke_IAlert_put_IsDisplayed},
};
const VtaDispatchTable VtaDispatch_IAlert = {vta_members_IAlert, 15};

static HRESULT vta_invoke_IRecord__get_Value(void* self, VARIANT* a, VARIANT* r) {
  IRecord_* object = (IRecord_*)self;
  return object->lpVtbl->get_Value(object, a[0].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IRecord__get_Value[] = {VT_I4};
static HRESULT vta_invoke_IRecord__get_CountValue(void* self, VARIANT* a, VARIANT* r) {
  IRecord_* object = (IRecord_*)self;
  (void)a;
  return object->lpVtbl->get_CountValue(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IRecord_[] = {
  {"Value", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IRecord__get_Value, VT_BSTR, vta_invoke_IRecord__get_Value},
  {"CountValue", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IRecord__get_CountValue},
};
const VtaDispatchTable VtaDispatch_IRecord_ = {vta_members_IRecord_, 2};

static HRESULT vta_invoke_IRecordList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IRecordList* object = (IRecordList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IRecord_**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IRecordList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IRecordList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IRecordList* object = (IRecordList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_IRecordList_get_RecordValue(void* self, VARIANT* a, VARIANT* r) {
  IRecordList* object = (IRecordList*)self;
  return object->lpVtbl->get_RecordValue(object, a[0].lVal, a[1].lVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IRecordList_get_RecordValue[] = {VT_I4, VT_I4};
static HRESULT vta_invoke_IRecordList_get_RecordCountValue(void* self, VARIANT* a, VARIANT* r) {
  IRecordList* object = (IRecordList*)self;
  (void)a;
  return object->lpVtbl->get_RecordCountValue(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IRecordList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IRecordList_get_ByIndex, VT_DISPATCH, vta_invoke_IRecordList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IRecordList_get_Count},
  {"RecordValue", 203, DISPATCH_PROPERTYGET, 2, vta_parameters_IRecordList_get_RecordValue, VT_BSTR, vta_invoke_IRecordList_get_RecordValue},
  {"RecordCountValue", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IRecordList_get_RecordCountValue},
};
const VtaDispatchTable VtaDispatch_IRecordList = {vta_members_IRecordList, 4};

static HRESULT vta_invoke_ILanguage_get_id(void* self, VARIANT* a, VARIANT* r) {
  ILanguage* object = (ILanguage*)self;
  (void)a;
  return object->lpVtbl->get_id(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ILanguage_get_name(void* self, VARIANT* a, VARIANT* r) {
  ILanguage* object = (ILanguage*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ILanguage_put_name(void* self, VARIANT* a, VARIANT* r) {
  ILanguage* object = (ILanguage*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ILanguage_put_name[] = {VT_BSTR};
static const VtaDispatchMember vta_members_ILanguage[] = {
  {"id", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ILanguage_get_id},
  {"name", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ILanguage_get_name},
  {"name", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_ILanguage_put_name, VT_EMPTY, vta_invoke_ILanguage_put_name},
};
const VtaDispatchTable VtaDispatch_ILanguage = {vta_members_ILanguage, 3};

static HRESULT vta_invoke_ILanguageList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  ILanguageList* object = (ILanguageList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_ILanguageList_get_ByID(void* self, VARIANT* a, VARIANT* r) {
  ILanguageList* object = (ILanguageList*)self;
  return object->lpVtbl->get_ByID(object, a[0].bstrVal, (ILanguage**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ILanguageList_get_ByID[] = {VT_BSTR};
static HRESULT vta_invoke_ILanguageList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  ILanguageList* object = (ILanguageList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (ILanguage**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ILanguageList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_ILanguageList_AddNew(void* self, VARIANT* a, VARIANT* r) {
  ILanguageList* object = (ILanguageList*)self;
  return object->lpVtbl->AddNew(object, a[0].bstrVal, a[1].bstrVal, (ILanguage**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ILanguageList_AddNew[] = {VT_BSTR, VT_BSTR};
static const VtaDispatchMember vta_members_ILanguageList[] = {
  {"Count", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ILanguageList_get_Count},
  {"ByID", 202, DISPATCH_PROPERTYGET, 1, vta_parameters_ILanguageList_get_ByID, VT_DISPATCH, vta_invoke_ILanguageList_get_ByID},
  {"ByIndex", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_ILanguageList_get_ByIndex, VT_DISPATCH, vta_invoke_ILanguageList_get_ByIndex},
  {"AddNew", 204, DISPATCH_METHOD, 2, vta_parameters_ILanguageList_AddNew, VT_DISPATCH, vta_invoke_ILanguageList_AddNew},
};
const VtaDispatchTable VtaDispatch_ILanguageList = {vta_members_ILanguageList, 4};

const VtaDispatchTable VtaDispatch_II18nEntity = {NULL, 0};

static HRESULT vta_invoke_IFieldConso_get_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_name(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_name(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_name(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_name[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_FieldType(object, (FieldType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_FieldType(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_FieldType(object, (FieldType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_FieldType[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Size(object, &(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_Size(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Size(object, a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Size[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_SQLName(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_SQLName(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_SQLName(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_SQLName[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_SourceTable(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_SourceTable(object, (ITable**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_get_ValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_ValueList(object, (ITextList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_RefreshValueList(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  return object->lpVtbl->RefreshValueList(object, &a[0].bstrVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_RefreshValueList[] = {VT_BYREF | VT_BSTR};
static HRESULT vta_invoke_IFieldConso_Delete(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  (void)a;
  return object->lpVtbl->Delete(object);
}
static HRESULT vta_invoke_IFieldConso_get_SourceModel(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_SourceModel(object, (IModel**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_get_AliasSQL(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_AliasSQL(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_get_IsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsFieldConso(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_get_AsFieldConso(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_AsFieldConso(object, (IFieldConso**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_get_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Formula(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_Formula(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Formula(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Formula[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Aggregation(object, (AggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_Aggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Aggregation(object, (AggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Aggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Sort(object, (SortType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_Sort(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Sort(object, (SortType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Sort[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsIndex(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsIndex(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsIndex(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsIndex[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_get_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsVisible(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsVisible(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsVisible(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsVisible[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_get_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsSQLNameCustomized(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsSQLNameCustomized(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsSQLNameCustomized(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsSQLNameCustomized[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_get_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_parentGroup(object, (IFieldBI**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_put_parentGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_parentGroup(object, (IFieldBI*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_parentGroup[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFieldConso_get_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsCalculatedByDB(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsCalculatedByDB(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsCalculatedByDB(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsCalculatedByDB[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_get_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Qualification(object, (QualificationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_Qualification(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Qualification(object, (QualificationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Qualification[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_IsGroup(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsGroup(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_get_AsField(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_AsField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_get_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_Description(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_Description(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Description(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Description[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_SourceField(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_SourceField(object, (IField**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_GetSourceFieldList(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->GetSourceFieldList(object, (IFieldList**)&(*r).pdispVal);
}
static HRESULT vta_invoke_IFieldConso_get_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_FormulaAggregation(object, (FormulaAggregationType*)&(*r).lVal);
}
static HRESULT vta_invoke_IFieldConso_put_FormulaAggregation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_FormulaAggregation(object, (FormulaAggregationType)a[0].lVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_FormulaAggregation[] = {VT_I4};
static HRESULT vta_invoke_IFieldConso_get_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsTotalCalculatedFromFormula(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsTotalCalculatedFromFormula(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsTotalCalculatedFromFormula(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsTotalCalculatedFromFormula[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_get_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_NumberFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_NumberFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_NumberFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_NumberFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_DisplayFormat(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IFieldConso_put_DisplayFormat(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_DisplayFormat(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_DisplayFormat[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  return object->lpVtbl->get_Translation(object, a[0].bstrVal, &(*r).bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_get_Translation[] = {VT_BSTR};
static HRESULT vta_invoke_IFieldConso_put_Translation(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_Translation(object, a[0].bstrVal, a[1].bstrVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_Translation[] = {VT_BSTR, VT_BSTR};
static HRESULT vta_invoke_IFieldConso_get_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)a;
  return object->lpVtbl->get_IsPrimaryKey(object, &(*r).boolVal);
}
static HRESULT vta_invoke_IFieldConso_put_IsPrimaryKey(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->put_IsPrimaryKey(object, a[0].boolVal);
}
static const VARTYPE vta_parameters_IFieldConso_put_IsPrimaryKey[] = {VT_BOOL};
static HRESULT vta_invoke_IFieldConso_AddSourceField(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->AddSourceField(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldConso_AddSourceField[] = {VT_DISPATCH};
static HRESULT vta_invoke_IFieldConso_RemoveSourceField(void* self, VARIANT* a, VARIANT* r) {
  IFieldConso* object = (IFieldConso*)self;
  (void)r;
  return object->lpVtbl->RemoveSourceField(object, (IField*)a[0].pdispVal);
}
static const VARTYPE vta_parameters_IFieldConso_RemoveSourceField[] = {VT_DISPATCH};
static const VtaDispatchMember vta_members_IFieldConso[] = {
  {"name", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_name},
  {"name", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_name, VT_EMPTY, vta_invoke_IFieldConso_put_name},
  {"FieldType", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_FieldType},
  {"FieldType", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_FieldType, VT_EMPTY, vta_invoke_IFieldConso_put_FieldType},
  {"Size", 203, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_Size},
  {"Size", 203, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Size, VT_EMPTY, vta_invoke_IFieldConso_put_Size},
  {"SQLName", 204, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_SQLName},
  {"SQLName", 204, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_SQLName, VT_EMPTY, vta_invoke_IFieldConso_put_SQLName},
  {"SourceTable", 205, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_SourceTable},
  {"ValueList", 206, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_ValueList},
  {"RefreshValueList", 207, DISPATCH_METHOD, 1, vta_parameters_IFieldConso_RefreshValueList, VT_BOOL, vta_invoke_IFieldConso_RefreshValueList},
  {"Delete", 208, DISPATCH_METHOD, 0, NULL, VT_EMPTY, vta_invoke_IFieldConso_Delete},
  {"SourceModel", 209, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_SourceModel},
  {"AliasSQL", 210, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_AliasSQL},
  {"IsFieldConso", 211, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsFieldConso},
  {"AsFieldConso", 212, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_AsFieldConso},
  {"Formula", 301, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_Formula},
  {"Formula", 301, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Formula, VT_EMPTY, vta_invoke_IFieldConso_put_Formula},
  {"Aggregation", 302, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_Aggregation},
  {"Aggregation", 302, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Aggregation, VT_EMPTY, vta_invoke_IFieldConso_put_Aggregation},
  {"Sort", 303, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_Sort},
  {"Sort", 303, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Sort, VT_EMPTY, vta_invoke_IFieldConso_put_Sort},
  {"IsIndex", 304, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsIndex},
  {"IsIndex", 304, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsIndex, VT_EMPTY, vta_invoke_IFieldConso_put_IsIndex},
  {"IsVisible", 305, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsVisible},
  {"IsVisible", 305, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsVisible, VT_EMPTY, vta_invoke_IFieldConso_put_IsVisible},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsSQLNameCustomized},
  {"IsSQLNameCustomized", 306, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsSQLNameCustomized, VT_EMPTY, vta_invoke_IFieldConso_put_IsSQLNameCustomized},
  {"parentGroup", 307, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_parentGroup},
  {"parentGroup", 307, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_parentGroup, VT_EMPTY, vta_invoke_IFieldConso_put_parentGroup},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsCalculatedByDB},
  {"IsCalculatedByDB", 308, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsCalculatedByDB, VT_EMPTY, vta_invoke_IFieldConso_put_IsCalculatedByDB},
  {"Qualification", 309, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_Qualification},
  {"Qualification", 309, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Qualification, VT_EMPTY, vta_invoke_IFieldConso_put_Qualification},
  {"IsGroup", 310, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsGroup},
  {"AsField", 311, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_AsField},
  {"Description", 312, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_Description},
  {"Description", 312, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_Description, VT_EMPTY, vta_invoke_IFieldConso_put_Description},
  {"SourceField", 313, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_get_SourceField},
  {"GetSourceFieldList", 314, DISPATCH_METHOD, 0, NULL, VT_DISPATCH, vta_invoke_IFieldConso_GetSourceFieldList},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IFieldConso_get_FormulaAggregation},
  {"FormulaAggregation", 315, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_FormulaAggregation, VT_EMPTY, vta_invoke_IFieldConso_put_FormulaAggregation},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsTotalCalculatedFromFormula},
  {"IsTotalCalculatedFromFormula", 316, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsTotalCalculatedFromFormula, VT_EMPTY, vta_invoke_IFieldConso_put_IsTotalCalculatedFromFormula},
  {"NumberFormat", 317, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_NumberFormat},
  {"NumberFormat", 317, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_NumberFormat, VT_EMPTY, vta_invoke_IFieldConso_put_NumberFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IFieldConso_get_DisplayFormat},
  {"DisplayFormat", 318, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_DisplayFormat, VT_EMPTY, vta_invoke_IFieldConso_put_DisplayFormat},
  {"Translation", 319, DISPATCH_PROPERTYGET, 1, vta_parameters_IFieldConso_get_Translation, VT_BSTR, vta_invoke_IFieldConso_get_Translation},
  {"Translation", 319, DISPATCH_PROPERTYPUT, 2, vta_parameters_IFieldConso_put_Translation, VT_EMPTY, vta_invoke_IFieldConso_put_Translation},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYGET, 0, NULL, VT_BOOL, vta_invoke_IFieldConso_get_IsPrimaryKey},
  {"IsPrimaryKey", 320, DISPATCH_PROPERTYPUT, 1, vta_parameters_IFieldConso_put_IsPrimaryKey, VT_EMPTY, vta_invoke_IFieldConso_put_IsPrimaryKey},
  {"AddSourceField", 401, DISPATCH_METHOD, 1, vta_parameters_IFieldConso_AddSourceField, VT_EMPTY, vta_invoke_IFieldConso_AddSourceField},
  {"RemoveSourceField", 402, DISPATCH_METHOD, 1, vta_parameters_IFieldConso_RemoveSourceField, VT_EMPTY, vta_invoke_IFieldConso_RemoveSourceField},
};
const VtaDispatchTable VtaDispatch_IFieldConso = {vta_members_IFieldConso, 54};

static HRESULT vta_invoke_ISize_get_Size(void* self, VARIANT* a, VARIANT* r) {
  ISize* object = (ISize*)self;
  (void)a;
  return object->lpVtbl->get_Size(object, &(*r).lVal);
}
static HRESULT vta_invoke_ISize_put_Size(void* self, VARIANT* a, VARIANT* r) {
  ISize* object = (ISize*)self;
  (void)r;
  return object->lpVtbl->put_Size(object, a[0].lVal);
}
static const VARTYPE vta_parameters_ISize_put_Size[] = {VT_I4};
static const VtaDispatchMember vta_members_ISize[] = {
  {"Size", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ISize_get_Size},
  {"Size", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_ISize_put_Size, VT_EMPTY, vta_invoke_ISize_put_Size},
};
const VtaDispatchTable VtaDispatch_ISize = {vta_members_ISize, 2};

static HRESULT vta_invoke_ISizeList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  ISizeList* object = (ISizeList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (ISize**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_ISizeList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_ISizeList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  ISizeList* object = (ISizeList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static HRESULT vta_invoke_ISizeList_get_SizeByIndex(void* self, VARIANT* a, VARIANT* r) {
  ISizeList* object = (ISizeList*)self;
  return object->lpVtbl->get_SizeByIndex(object, a[0].lVal, &(*r).lVal);
}
static const VARTYPE vta_parameters_ISizeList_get_SizeByIndex[] = {VT_I4};
static const VtaDispatchMember vta_members_ISizeList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_ISizeList_get_ByIndex, VT_DISPATCH, vta_invoke_ISizeList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_ISizeList_get_Count},
  {"SizeByIndex", 203, DISPATCH_PROPERTYGET, 1, vta_parameters_ISizeList_get_SizeByIndex, VT_I4, vta_invoke_ISizeList_get_SizeByIndex},
};
const VtaDispatchTable VtaDispatch_ISizeList = {vta_members_ISizeList, 3};

static HRESULT vta_invoke_ITransfoWizard_get_Else_(void* self, VARIANT* a, VARIANT* r) {
  ITransfoWizard* object = (ITransfoWizard*)self;
  (void)a;
  return object->lpVtbl->get_Else_(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_ITransfoWizard_put_Else_(void* self, VARIANT* a, VARIANT* r) {
  ITransfoWizard* object = (ITransfoWizard*)self;
  (void)r;
  return object->lpVtbl->put_Else_(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_ITransfoWizard_put_Else_[] = {VT_BSTR};
static HRESULT vta_invoke_ITransfoWizard_get_IfThenList(void* self, VARIANT* a, VARIANT* r) {
  ITransfoWizard* object = (ITransfoWizard*)self;
  (void)a;
  return object->lpVtbl->get_IfThenList(object, (IIfThenList**)&(*r).pdispVal);
}
static const VtaDispatchMember vta_members_ITransfoWizard[] = {
  {"Else_", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_ITransfoWizard_get_Else_},
  {"Else_", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_ITransfoWizard_put_Else_, VT_EMPTY, vta_invoke_ITransfoWizard_put_Else_},
  {"IfThenList", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_DISPATCH, vta_invoke_ITransfoWizard_get_IfThenList},
};
const VtaDispatchTable VtaDispatch_ITransfoWizard = {vta_members_ITransfoWizard, 3};

static HRESULT vta_invoke_IIfThen_get_If_(void* self, VARIANT* a, VARIANT* r) {
  IIfThen* object = (IIfThen*)self;
  (void)a;
  return object->lpVtbl->get_If_(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IIfThen_put_If_(void* self, VARIANT* a, VARIANT* r) {
  IIfThen* object = (IIfThen*)self;
  (void)r;
  return object->lpVtbl->put_If_(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IIfThen_put_If_[] = {VT_BSTR};
static HRESULT vta_invoke_IIfThen_get_Then_(void* self, VARIANT* a, VARIANT* r) {
  IIfThen* object = (IIfThen*)self;
  (void)a;
  return object->lpVtbl->get_Then_(object, &(*r).bstrVal);
}
static HRESULT vta_invoke_IIfThen_put_Then_(void* self, VARIANT* a, VARIANT* r) {
  IIfThen* object = (IIfThen*)self;
  (void)r;
  return object->lpVtbl->put_Then_(object, a[0].bstrVal);
}
static const VARTYPE vta_parameters_IIfThen_put_Then_[] = {VT_BSTR};
static const VtaDispatchMember vta_members_IIfThen[] = {
  {"If_", 201, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IIfThen_get_If_},
  {"If_", 201, DISPATCH_PROPERTYPUT, 1, vta_parameters_IIfThen_put_If_, VT_EMPTY, vta_invoke_IIfThen_put_If_},
  {"Then_", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_BSTR, vta_invoke_IIfThen_get_Then_},
  {"Then_", 202, DISPATCH_PROPERTYPUT, 1, vta_parameters_IIfThen_put_Then_, VT_EMPTY, vta_invoke_IIfThen_put_Then_},
};
const VtaDispatchTable VtaDispatch_IIfThen = {vta_members_IIfThen, 4};

static HRESULT vta_invoke_IIfThenList_get_ByIndex(void* self, VARIANT* a, VARIANT* r) {
  IIfThenList* object = (IIfThenList*)self;
  return object->lpVtbl->get_ByIndex(object, a[0].lVal, (IIfThen**)&(*r).pdispVal);
}
static const VARTYPE vta_parameters_IIfThenList_get_ByIndex[] = {VT_I4};
static HRESULT vta_invoke_IIfThenList_get_Count(void* self, VARIANT* a, VARIANT* r) {
  IIfThenList* object = (IIfThenList*)self;
  (void)a;
  return object->lpVtbl->get_Count(object, &(*r).lVal);
}
static const VtaDispatchMember vta_members_IIfThenList[] = {
  {"ByIndex", 201, DISPATCH_PROPERTYGET, 1, vta_parameters_IIfThenList_get_ByIndex, VT_DISPATCH, vta_invoke_IIfThenList_get_ByIndex},
  {"Count", 202, DISPATCH_PROPERTYGET, 0, NULL, VT_I4, vta_invoke_IIfThenList_get_Count},
};
const VtaDispatchTable VtaDispatch_IIfThenList = {vta_members_IIfThenList, 2};

static HRESULT vta_invoke_IETL_Execute(void* self, VARIANT* a, VARIANT* r) {
  IETL* object = (IETL*)self;
  return object->lpVtbl->Execute(object, (IModel*)a[0].pdispVal, &(*r).boolVal);
}
static const VARTYPE vta_parameters_IETL_Execute[] = {VT_DISPATCH};
static const VtaDispatchMember vta_members_IETL[] = {
  {"Execute", 201, DISPATCH_METHOD, 1, vta_parameters_IETL_Execute, VT_BOOL, vta_invoke_IETL_Execute},
};
const VtaDispatchTable VtaDispatch_IETL = {vta_members_IETL, 1};
