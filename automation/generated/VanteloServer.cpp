// Generated from the Vantelo automation schema: edit the schema, not this file.
#include "automation/generated/VanteloServer.h"

#include <cstring>
#include <string_view>

extern "C" {
extern const VtaDispatchTable VtaDispatch_IConnectionList;
extern const VtaDispatchTable VtaDispatch_IConnection;
extern const VtaDispatchTable VtaDispatch_IUserList;
extern const VtaDispatchTable VtaDispatch_IUser;
extern const VtaDispatchTable VtaDispatch_IApplicationData;
extern const VtaDispatchTable VtaDispatch_IModelList;
extern const VtaDispatchTable VtaDispatch_IModel;
extern const VtaDispatchTable VtaDispatch_ITableList;
extern const VtaDispatchTable VtaDispatch_ITable;
extern const VtaDispatchTable VtaDispatch_IFieldList;
extern const VtaDispatchTable VtaDispatch_IField;
extern const VtaDispatchTable VtaDispatch_IDistributedDirectoryList;
extern const VtaDispatchTable VtaDispatch_IDistributedDirectory;
extern const VtaDispatchTable VtaDispatch_IFieldBI;
extern const VtaDispatchTable VtaDispatch_IJoinList;
extern const VtaDispatchTable VtaDispatch_IJoin;
extern const VtaDispatchTable VtaDispatch_IFilterList;
extern const VtaDispatchTable VtaDispatch_IFilterGeneral;
extern const VtaDispatchTable VtaDispatch_IFilterGroup;
extern const VtaDispatchTable VtaDispatch_IFilter;
extern const VtaDispatchTable VtaDispatch_IAuthorizedModelList;
extern const VtaDispatchTable VtaDispatch_IAuthorizedModel;
extern const VtaDispatchTable VtaDispatch_ITextModel;
extern const VtaDispatchTable VtaDispatch_IExcelModel;
extern const VtaDispatchTable VtaDispatch_ITextList;
extern const VtaDispatchTable VtaDispatch_IProjectList;
extern const VtaDispatchTable VtaDispatch_IProject;
extern const VtaDispatchTable VtaDispatch_IApplicationBuilder;
extern const VtaDispatchTable VtaDispatch_IProjectBuilder;
extern const VtaDispatchTable VtaDispatch_IReport;
extern const VtaDispatchTable VtaDispatch_IFieldReport;
extern const VtaDispatchTable VtaDispatch_IFieldReportList;
extern const VtaDispatchTable VtaDispatch_ICellFormat;
extern const VtaDispatchTable VtaDispatch_ICell;
extern const VtaDispatchTable VtaDispatch_ICellArray;
extern const VtaDispatchTable VtaDispatch_IBreakingCellArray;
extern const VtaDispatchTable VtaDispatch_IFieldBIList;
extern const VtaDispatchTable VtaDispatch_IApplicationMessenger;
extern const VtaDispatchTable VtaDispatch_IProjectMessenger;
extern const VtaDispatchTable VtaDispatch_IDiffusion;
extern const VtaDispatchTable VtaDispatch_IDiffusionList;
extern const VtaDispatchTable VtaDispatch_IConsoModel;
extern const VtaDispatchTable VtaDispatch_IQuery;
extern const VtaDispatchTable VtaDispatch_IQueryList;
extern const VtaDispatchTable VtaDispatch_IVirtualLink;
extern const VtaDispatchTable VtaDispatch_IVirtualLinkList;
extern const VtaDispatchTable VtaDispatch_IFilterReport;
extern const VtaDispatchTable VtaDispatch_IApplicationIntake;
extern const VtaDispatchTable VtaDispatch_IPreferenceData;
extern const VtaDispatchTable VtaDispatch_IPreferenceBuilder;
extern const VtaDispatchTable VtaDispatch_IApplicationWeb;
extern const VtaDispatchTable VtaDispatch_IReporting;
extern const VtaDispatchTable VtaDispatch_IPage;
extern const VtaDispatchTable VtaDispatch_IMerge;
extern const VtaDispatchTable VtaDispatch_IProjectWeb;
extern const VtaDispatchTable VtaDispatch_IReportList;
extern const VtaDispatchTable VtaDispatch_IMergeList;
extern const VtaDispatchTable VtaDispatch_IPageList;
extern const VtaDispatchTable VtaDispatch_IReportingList;
extern const VtaDispatchTable VtaDispatch_IAlert;
extern const VtaDispatchTable VtaDispatch_IRecord_;
extern const VtaDispatchTable VtaDispatch_IRecordList;
extern const VtaDispatchTable VtaDispatch_ILanguage;
extern const VtaDispatchTable VtaDispatch_ILanguageList;
extern const VtaDispatchTable VtaDispatch_II18nEntity;
extern const VtaDispatchTable VtaDispatch_IFieldConso;
extern const VtaDispatchTable VtaDispatch_ISize;
extern const VtaDispatchTable VtaDispatch_ISizeList;
extern const VtaDispatchTable VtaDispatch_ITransfoWizard;
extern const VtaDispatchTable VtaDispatch_IIfThen;
extern const VtaDispatchTable VtaDispatch_IIfThenList;
extern const VtaDispatchTable VtaDispatch_IETL;
}

namespace vantelo::automation::vantelo_classes {

namespace {

HRESULT ConnectionList_get_ByName(IConnectionList* self, BSTR name, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_get_ByIndex(IConnectionList* self, int32_t index, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_get_Count(IConnectionList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_SaveModelList(IConnectionList* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    object.SaveModelList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_AddNew(IConnectionList* self, BSTR name, VARIANT_BOOL IsFileConnection, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew(TextOf(name), BoolOf(IsFileConnection));
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_get_ModelByFullName(IConnectionList* self, BSTR fullName, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ModelByFullName(TextOf(fullName));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConnectionList_AddNewAndEditProperties(IConnectionList* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNewAndEditProperties();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IConnectionListVtbl kConnectionListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ConnectionList_get_ByName,
    &ConnectionList_get_ByIndex,
    &ConnectionList_get_Count,
    &ConnectionList_SaveModelList,
    &ConnectionList_AddNew,
    &ConnectionList_get_ModelByFullName,
    &ConnectionList_AddNewAndEditProperties,
};
const IID* const kConnectionListAnswered[] = {&IID_IConnectionList};
const IID* const kConnectionListPassable[] = {&IID_IConnectionList};
void* ConnectionListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrConnexionList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Connection_get_ModelList(IConnection* self, IModelList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ModelList();
    *result = static_cast<IModelList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_IsFileConnection(IConnection* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFileConnection();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_IsDW(IConnection* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDW();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_Delete(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_AddModel(IConnection* self, BSTR name, ModelType ModelType, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddModel(TextOf(name), ModelType);
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_Database(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Database();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_Database(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_Database(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_TableNameList(IConnection* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableNameList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_Save(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_VariableList(IConnection* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_VariableList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_IsSucceeded(IConnection* self, BSTR* Message, VARIANT_BOOL* result) {
  if (Message == nullptr || result == nullptr) return E_POINTER;
  *Message = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string out_Message{};
    bool value = object.get_IsSucceeded(out_Message);
    *Message = NewBstr(out_Message);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_HostName(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_HostName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_HostName(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_HostName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_User_Name(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_User_Name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_User_Name(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_User_Name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_Password(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_Password(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_Driver(IConnection* self, DriverType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    DriverType value = object.get_Driver();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_Driver(IConnection* self, DriverType value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_Driver(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_Params(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Params();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_Params(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_Params(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_SQLSyntax(IConnection* self, SQLSyntax* result) {
  if (result == nullptr) return E_POINTER;
  std::memset(result, 0, sizeof(*result));
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    SQLSyntaxValue value = object.get_SQLSyntax();
    result->LeftTextDelimiter = NewBstr(value.LeftTextDelimiter);
    result->RightTextDelimiter = NewBstr(value.RightTextDelimiter);
    result->LeftDateDelimiter = NewBstr(value.LeftDateDelimiter);
    result->RightDateDelimiter = NewBstr(value.RightDateDelimiter);
    result->DateSeparator = NewBstr(value.DateSeparator);
    result->DateFormat = NewBstr(value.DateFormat);
    result->LeftNumericDelimiter = NewBstr(value.LeftNumericDelimiter);
    result->RightNumericDelimiter = NewBstr(value.RightNumericDelimiter);
    result->LeftBooleanDelimiter = NewBstr(value.LeftBooleanDelimiter);
    result->RightBooleanDelimiter = NewBstr(value.RightBooleanDelimiter);
    result->LeftTableDelimiter = NewBstr(value.LeftTableDelimiter);
    result->RightTableDelimiter = NewBstr(value.RightTableDelimiter);
    result->LeftFieldDelimiter = NewBstr(value.LeftFieldDelimiter);
    result->RightFieldDelimiter = NewBstr(value.RightFieldDelimiter);
    result->LeftOuterJoin = NewBstr(value.LeftOuterJoin);
    result->RightOuterJoin = NewBstr(value.RightOuterJoin);
    result->FullOuterJoin = NewBstr(value.FullOuterJoin);
    result->DropTableParameter = NewBstr(value.DropTableParameter);
    result->CreateTableParameter = NewBstr(value.CreateTableParameter);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_SQLSyntax(IConnection* self, const SQLSyntax* value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLSyntax((value == nullptr ? SQLSyntaxValue{} : SQLSyntaxValue{TextOf(value->LeftTextDelimiter), TextOf(value->RightTextDelimiter), TextOf(value->LeftDateDelimiter), TextOf(value->RightDateDelimiter), TextOf(value->DateSeparator), TextOf(value->DateFormat), TextOf(value->LeftNumericDelimiter), TextOf(value->RightNumericDelimiter), TextOf(value->LeftBooleanDelimiter), TextOf(value->RightBooleanDelimiter), TextOf(value->LeftTableDelimiter), TextOf(value->RightTableDelimiter), TextOf(value->LeftFieldDelimiter), TextOf(value->RightFieldDelimiter), TextOf(value->LeftOuterJoin), TextOf(value->RightOuterJoin), TextOf(value->FullOuterJoin), TextOf(value->DropTableParameter), TextOf(value->CreateTableParameter)}));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_InitializeDefaultSQLSyntax(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.InitializeDefaultSQLSyntax();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_InitializeDefaultParams(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.InitializeDefaultParams();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_IsFieldWithAlias(IConnection* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldWithAlias();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_IsFieldWithAlias(IConnection* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFieldWithAlias(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_Description(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_Description(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_UpdateTableNameList(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.UpdateTableNameList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_name(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_name(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_AddModelDW(IConnection* self, BSTR name, BSTR folder, ModelType ModelType, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddModelDW(TextOf(name), TextOf(folder), ModelType);
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_IsNewComponentUniDAC(IConnection* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNewComponentUniDAC();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_IsNewComponentUniDAC(IConnection* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNewComponentUniDAC(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_EditProperties(IConnection* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.EditProperties();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_CreateTableParameter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_CreateTableParameter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_CreateTableParameter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_CreateTableParameter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_DateFormat(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DateFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_DateFormat(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_DateFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_DateSeparator(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DateSeparator();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_DateSeparator(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_DateSeparator(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_DropTableParameter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DropTableParameter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_DropTableParameter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_DropTableParameter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_FullOuterJoin(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FullOuterJoin();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_FullOuterJoin(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_FullOuterJoin(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftBooleanDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftBooleanDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftBooleanDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftBooleanDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftDateDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftDateDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftDateDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftDateDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftFieldDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftFieldDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftFieldDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftFieldDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftNumericDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftNumericDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftNumericDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftNumericDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftOuterJoin(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftOuterJoin();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftOuterJoin(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftOuterJoin(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftTableDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftTableDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftTableDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftTableDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_LeftTextDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LeftTextDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_LeftTextDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftTextDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightBooleanDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightBooleanDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightBooleanDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightBooleanDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightDateDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightDateDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightDateDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightDateDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightNumericDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightNumericDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightNumericDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightNumericDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightTableDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightTableDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightTableDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightTableDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightTextDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightTextDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightTextDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightTextDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightFieldDelimiter(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightFieldDelimiter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightFieldDelimiter(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightFieldDelimiter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_get_RightOuterJoin(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RightOuterJoin();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_put_RightOuterJoin(IConnection* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    object.put_RightOuterJoin(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Connection_Test(IConnection* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConnectionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.Test();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IConnectionVtbl kConnectionVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Connection_get_ModelList,
    &Connection_get_IsFileConnection,
    &Connection_get_IsDW,
    &Connection_Delete,
    &Connection_AddModel,
    &Connection_get_Database,
    &Connection_put_Database,
    &Connection_get_TableNameList,
    &Connection_Save,
    &Connection_get_VariableList,
    &Connection_get_IsSucceeded,
    &Connection_get_HostName,
    &Connection_put_HostName,
    &Connection_get_User_Name,
    &Connection_put_User_Name,
    &Connection_put_Password,
    &Connection_get_Driver,
    &Connection_put_Driver,
    &Connection_get_Params,
    &Connection_put_Params,
    &Connection_get_SQLSyntax,
    &Connection_put_SQLSyntax,
    &Connection_InitializeDefaultSQLSyntax,
    &Connection_InitializeDefaultParams,
    &Connection_get_IsFieldWithAlias,
    &Connection_put_IsFieldWithAlias,
    &Connection_get_Description,
    &Connection_put_Description,
    &Connection_UpdateTableNameList,
    &Connection_get_name,
    &Connection_put_name,
    &Connection_AddModelDW,
    &Connection_get_IsNewComponentUniDAC,
    &Connection_put_IsNewComponentUniDAC,
    &Connection_EditProperties,
    &Connection_get_CreateTableParameter,
    &Connection_put_CreateTableParameter,
    &Connection_get_DateFormat,
    &Connection_put_DateFormat,
    &Connection_get_DateSeparator,
    &Connection_put_DateSeparator,
    &Connection_get_DropTableParameter,
    &Connection_put_DropTableParameter,
    &Connection_get_FullOuterJoin,
    &Connection_put_FullOuterJoin,
    &Connection_get_LeftBooleanDelimiter,
    &Connection_put_LeftBooleanDelimiter,
    &Connection_get_LeftDateDelimiter,
    &Connection_put_LeftDateDelimiter,
    &Connection_get_LeftFieldDelimiter,
    &Connection_put_LeftFieldDelimiter,
    &Connection_get_LeftNumericDelimiter,
    &Connection_put_LeftNumericDelimiter,
    &Connection_get_LeftOuterJoin,
    &Connection_put_LeftOuterJoin,
    &Connection_get_LeftTableDelimiter,
    &Connection_put_LeftTableDelimiter,
    &Connection_get_LeftTextDelimiter,
    &Connection_put_LeftTextDelimiter,
    &Connection_get_RightBooleanDelimiter,
    &Connection_put_RightBooleanDelimiter,
    &Connection_get_RightDateDelimiter,
    &Connection_put_RightDateDelimiter,
    &Connection_get_RightNumericDelimiter,
    &Connection_put_RightNumericDelimiter,
    &Connection_get_RightTableDelimiter,
    &Connection_put_RightTableDelimiter,
    &Connection_get_RightTextDelimiter,
    &Connection_put_RightTextDelimiter,
    &Connection_get_RightFieldDelimiter,
    &Connection_put_RightFieldDelimiter,
    &Connection_get_RightOuterJoin,
    &Connection_put_RightOuterJoin,
    &Connection_Test,
};
const IID* const kConnectionAnswered[] = {&IID_IConnection};
const IID* const kConnectionPassable[] = {&IID_IConnection};
void* ConnectionEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrConnexion*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT UserList_get_ByName(IUserList* self, BSTR name, IUser** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IUser*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_get_ByIndex(IUserList* self, int32_t index, IUser** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IUser*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_get_Count(IUserList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_Save(IUserList* self) {
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_AddNew(IUserList* self, BSTR name, IUser* supervisor, BSTR Password, BSTR email) {
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    object.AddNew(TextOf(name), static_cast<TzrUtilisateur*>(EngineOfArgument(supervisor, IID_IUser, "IUser", "supervisor", true)), TextOf(Password), TextOf(email));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_get_Admin(IUserList* self, IUser** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Admin();
    *result = static_cast<IUser*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT UserList_IsPasswordValid(IUserList* self, IUser* User, BSTR Password, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserListBase&>(call.Object());
    object.LiveEngine();
    bool value = object.IsPasswordValid(static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", false)), TextOf(Password));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IUserListVtbl kUserListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &UserList_get_ByName,
    &UserList_get_ByIndex,
    &UserList_get_Count,
    &UserList_Save,
    &UserList_AddNew,
    &UserList_get_Admin,
    &UserList_IsPasswordValid,
};
const IID* const kUserListAnswered[] = {&IID_IUserList};
const IID* const kUserListPassable[] = {&IID_IUserList};
void* UserListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrUtilisateurList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT User_get_name(IUser* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_name(IUser* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_email(IUser* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_email();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_email(IUser* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_email(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_Password(IUser* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_Password(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_Delete(IUser* self) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_ancestor(IUser* self, IUser** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ancestor();
    *result = static_cast<IUser*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsGroup(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsGroup(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsGroup(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsAdmin(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAdmin();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_AuthorizedModelList(IUser* self, IAuthorizedModelList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AuthorizedModelList();
    *result = static_cast<IAuthorizedModelList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_FilterGroupWhere(IUser* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_FilterGroupHaving(IUser* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_ExcludeModel(IUser* self, IModel* Model) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.ExcludeModel(static_cast<TzrModele*>(EngineOfArgument(Model, IID_IModel, "IModel", "Model", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_AddModel(IUser* self, IModel* Model, IDistributedDirectory* DistributedDirectory) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.AddModel(static_cast<TzrModele*>(EngineOfArgument(Model, IID_IModel, "IModel", "Model", false)), static_cast<TzrDossierDiffuse*>(EngineOfArgument(DistributedDirectory, IID_IDistributedDirectory, "IDistributedDirectory", "DistributedDirectory", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsBuilderAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsBuilderAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsBuilderAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsBuilderAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsViewerAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsViewerAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsViewerAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsViewerAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsMessengerAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsMessengerAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsMessengerAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsMessengerAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsModelManagementAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsModelManagementAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsModelManagementAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsModelManagementAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsUserManagementAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsUserManagementAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsUserManagementAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsUserManagementAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsPasswordRulesAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPasswordRulesAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsPasswordRulesAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPasswordRulesAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsDataAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDataAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsDataAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDataAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_CheckPassword(IUser* self, BSTR Password, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.CheckPassword(TextOf(Password));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_DefaultLanguage(IUser* self, ILanguage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DefaultLanguage();
    *result = static_cast<ILanguage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_DefaultLanguage(IUser* self, ILanguage* value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_DefaultLanguage(static_cast<TzrLangue*>(EngineOfArgument(value, IID_ILanguage, "ILanguage", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsPageAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPageAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsPageAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPageAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsCenterAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCenterAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsCenterAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCenterAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsFromActiveDirectory(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFromActiveDirectory();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsFromActiveDirectory(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFromActiveDirectory(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_Attributs(IUser* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attributs();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_AdminGuid(IUser* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AdminGuid();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_get_IsViewerAnalysisAuthorized(IUser* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsViewerAnalysisAuthorized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT User_put_IsViewerAnalysisAuthorized(IUser* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<UserBase&>(call.Object());
    object.LiveEngine();
    object.put_IsViewerAnalysisAuthorized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IUserVtbl kUserVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &User_get_name,
    &User_put_name,
    &User_get_email,
    &User_put_email,
    &User_put_Password,
    &User_Delete,
    &User_get_ancestor,
    &User_get_IsGroup,
    &User_put_IsGroup,
    &User_get_IsAdmin,
    &User_get_AuthorizedModelList,
    &User_get_FilterGroupWhere,
    &User_get_FilterGroupHaving,
    &User_ExcludeModel,
    &User_AddModel,
    &User_get_IsBuilderAuthorized,
    &User_put_IsBuilderAuthorized,
    &User_get_IsViewerAuthorized,
    &User_put_IsViewerAuthorized,
    &User_get_IsMessengerAuthorized,
    &User_put_IsMessengerAuthorized,
    &User_get_IsModelManagementAuthorized,
    &User_put_IsModelManagementAuthorized,
    &User_get_IsUserManagementAuthorized,
    &User_put_IsUserManagementAuthorized,
    &User_get_IsPasswordRulesAuthorized,
    &User_put_IsPasswordRulesAuthorized,
    &User_get_IsDataAuthorized,
    &User_put_IsDataAuthorized,
    &User_CheckPassword,
    &User_get_DefaultLanguage,
    &User_put_DefaultLanguage,
    &User_get_IsPageAuthorized,
    &User_put_IsPageAuthorized,
    &User_get_IsCenterAuthorized,
    &User_put_IsCenterAuthorized,
    &User_get_IsFromActiveDirectory,
    &User_put_IsFromActiveDirectory,
    &User_get_Attributs,
    &User_get_AdminGuid,
    &User_get_IsViewerAnalysisAuthorized,
    &User_put_IsViewerAnalysisAuthorized,
};
const IID* const kUserAnswered[] = {&IID_IUser};
const IID* const kUserPassable[] = {&IID_IUser};
void* UserEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrUtilisateur*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ApplicationData_get_Version(IApplicationData* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    std::string value = object.get_Version();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_get_Syntax(IApplicationData* self, BSTR word, int32_t max, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    std::string value = object.get_Syntax(TextOf(word), max);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_get_ProjectList(IApplicationData* self, IProjectList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    vantelo::automation::Ref value = object.get_ProjectList();
    *result = static_cast<IProjectList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_get_CurrentProject(IApplicationData* self, IProject** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    vantelo::automation::Ref value = object.get_CurrentProject();
    *result = static_cast<IProject*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_put_CurrentProject(IApplicationData* self, IProject* value) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    object.put_CurrentProject(static_cast<TzrProjet*>(EngineOfArgument(value, IID_IProject, "IProject", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_get_Publisher(IApplicationData* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    std::string value = object.get_Publisher();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationData_get_Preference(IApplicationData* self, IPreferenceData** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationDataBase&>(call.Object());
    vantelo::automation::Ref value = object.get_Preference();
    *result = static_cast<IPreferenceData*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IApplicationDataVtbl kApplicationDataVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ApplicationData_get_Version,
    &ApplicationData_get_Syntax,
    &ApplicationData_get_ProjectList,
    &ApplicationData_get_CurrentProject,
    &ApplicationData_put_CurrentProject,
    &ApplicationData_get_Publisher,
    &ApplicationData_get_Preference,
};
const IID* const kApplicationDataAnswered[] = {&IID_IApplicationData};
const IID* const kApplicationDataPassable[] = {&IID_IApplicationData};
void* ApplicationDataEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

HRESULT ModelList_get_Count(IModelList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ModelList_get_ByIndex(IModelList* self, int32_t index, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ModelList_get_ByName(IModelList* self, BSTR name, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IModelListVtbl kModelListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ModelList_get_Count,
    &ModelList_get_ByIndex,
    &ModelList_get_ByName,
};
const IID* const kModelListAnswered[] = {&IID_IModelList};
const IID* const kModelListPassable[] = {&IID_IModelList};
void* ModelListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleBaseList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Model_get_name(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_name(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_TableList(IModel* self, ITableList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableList();
    *result = static_cast<ITableList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_fullName(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_fullName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_Delete(IModel* self) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_JoinList(IModel* self, IJoinList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_JoinList();
    *result = static_cast<IJoinList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_FilterGroupWhere(IModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_FilterGroupHaving(IModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_FieldList(IModel* self, IFieldBIList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FieldList();
    *result = static_cast<IFieldBIList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_Description(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_Description(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsLoading(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLoading();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsLoading(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLoading(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsCountLine(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCountLine();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsCountLine(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCountLine(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_UpdateFrequency(IModel* self, FrequencyType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    FrequencyType value = object.get_UpdateFrequency();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_UpdateFrequency(IModel* self, FrequencyType value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateFrequency(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_UpdateDate(IModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_UpdateDate();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_UpdateDate(IModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateDate(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_InsertionType(IModel* self, InsertionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    InsertionType value = object.get_InsertionType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_InsertionType(IModel* self, InsertionType value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsTimeOut(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTimeOut();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsTimeOut(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTimeOut(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_TimeOut(IModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_TimeOut();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_TimeOut(IModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_TimeOut(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsSQLTableAutomaticallyNamed(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLTableAutomaticallyNamed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsSQLTableAutomaticallyNamed(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLTableAutomaticallyNamed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_SQLTableName(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLTableName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_SQLTableName(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLTableName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsAutomaticSQLText(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsAutomaticSQLText(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_SQLText(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_SQLText(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddTransformedField(IModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTransformedField(TextOf(name), aFieldType, Size, TextOf(FormulaText), BoolOf(IsCalculatedByDB));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddTable(IModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTable(TextOf(tableName), TextOf(alias), Top, Left, Height, Width);
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddJoin(IModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddJoin(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)), type, joinOperator);
    *result = static_cast<IJoin*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddGroupField(IModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddGroupField(TextOf(name), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddFieldBI(IModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddFieldBI(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsExcelModel(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcelModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsTextModel(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTextModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsConsoModel(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConsoModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_AsExcelModel(IModel* self, IExcelModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsExcelModel();
    *result = static_cast<IExcelModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_AsTextModel(IModel* self, ITextModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsTextModel();
    *result = static_cast<ITextModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_AsConsoModel(IModel* self, IConsoModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsConsoModel();
    *result = static_cast<IConsoModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_type(IModel* self, ModelType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    ModelType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_folder(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_AsModel(IModel* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsModified(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsModified();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_QueryList(IModel* self, IQueryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_QueryList();
    *result = static_cast<IQueryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddQuery(IModel* self, BSTR name, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddQuery(TextOf(name));
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_VirtualLinkList(IModel* self, IVirtualLinkList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_VirtualLinkList();
    *result = static_cast<IVirtualLinkList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_AddVirtualLink(IModel* self, IField* Field1, IField* Field2, IVirtualLink** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddVirtualLink(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)));
    *result = static_cast<IVirtualLink*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_DuplicateTo(IModel* self, IConnection* Connection, BSTR folder, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.DuplicateTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_MoveTo(IModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.MoveTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_SourceConnection(IModel* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceConnection();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesIsAutomaticSQLText(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_DeleteLinesIsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DeleteLinesIsAutomaticSQLText(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesIsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesSQLText(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesSQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DeleteLinesSQLText(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesSQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesField(IModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesField();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DeleteLinesField(IModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesField(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesOperator(IModel* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_DeleteLinesOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DeleteLinesOperator(IModel* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesValue1(IModel* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesValue1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DeleteLinesValue2(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesValue2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DeleteLinesValue2(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesValue2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_Translation(IModel* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_Translation(IModel* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_DestinationPath(IModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_DestinationPath(IModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsCSVWithLabel(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCSVWithLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsCSVWithLabel(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCSVWithLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_IsIncludeSourceModel(IModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIncludeSourceModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_IsIncludeSourceModel(IModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIncludeSourceModel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_CountMultipleRaws(IModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountMultipleRaws();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_CountMultipleRaws(IModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_CountMultipleRaws(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_InsertionDestination(IModel* self, InsertionDestinationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    InsertionDestinationType value = object.get_InsertionDestination();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_InsertionDestination(IModel* self, InsertionDestinationType value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionDestination(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_get_KeyInsertUpdate(IModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_KeyInsertUpdate();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Model_put_KeyInsertUpdate(IModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ModelBase&>(call.Object());
    object.LiveEngine();
    object.put_KeyInsertUpdate(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IModelVtbl kModelVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Model_get_name,
    &Model_put_name,
    &Model_get_TableList,
    &Model_get_fullName,
    &Model_Delete,
    &Model_get_JoinList,
    &Model_get_FilterGroupWhere,
    &Model_get_FilterGroupHaving,
    &Model_get_FieldList,
    &Model_get_Description,
    &Model_put_Description,
    &Model_get_IsLoading,
    &Model_put_IsLoading,
    &Model_get_IsCountLine,
    &Model_put_IsCountLine,
    &Model_get_UpdateFrequency,
    &Model_put_UpdateFrequency,
    &Model_get_UpdateDate,
    &Model_put_UpdateDate,
    &Model_get_InsertionType,
    &Model_put_InsertionType,
    &Model_get_IsTimeOut,
    &Model_put_IsTimeOut,
    &Model_get_TimeOut,
    &Model_put_TimeOut,
    &Model_get_IsSQLTableAutomaticallyNamed,
    &Model_put_IsSQLTableAutomaticallyNamed,
    &Model_get_SQLTableName,
    &Model_put_SQLTableName,
    &Model_get_IsAutomaticSQLText,
    &Model_put_IsAutomaticSQLText,
    &Model_get_SQLText,
    &Model_put_SQLText,
    &Model_AddTransformedField,
    &Model_AddTable,
    &Model_AddJoin,
    &Model_AddGroupField,
    &Model_AddFieldBI,
    &Model_get_IsExcelModel,
    &Model_get_IsTextModel,
    &Model_get_IsConsoModel,
    &Model_get_AsExcelModel,
    &Model_get_AsTextModel,
    &Model_get_AsConsoModel,
    &Model_get_type,
    &Model_get_folder,
    &Model_get_AsModel,
    &Model_get_IsModified,
    &Model_get_QueryList,
    &Model_AddQuery,
    &Model_get_VirtualLinkList,
    &Model_AddVirtualLink,
    &Model_DuplicateTo,
    &Model_MoveTo,
    &Model_get_SourceConnection,
    &Model_get_DeleteLinesIsAutomaticSQLText,
    &Model_put_DeleteLinesIsAutomaticSQLText,
    &Model_get_DeleteLinesSQLText,
    &Model_put_DeleteLinesSQLText,
    &Model_get_DeleteLinesField,
    &Model_put_DeleteLinesField,
    &Model_get_DeleteLinesOperator,
    &Model_put_DeleteLinesOperator,
    &Model_get_DeleteLinesValue1,
    &Model_get_DeleteLinesValue2,
    &Model_put_DeleteLinesValue2,
    &Model_get_Translation,
    &Model_put_Translation,
    &Model_get_DestinationPath,
    &Model_put_DestinationPath,
    &Model_get_IsCSVWithLabel,
    &Model_put_IsCSVWithLabel,
    &Model_get_IsIncludeSourceModel,
    &Model_put_IsIncludeSourceModel,
    &Model_get_CountMultipleRaws,
    &Model_put_CountMultipleRaws,
    &Model_get_InsertionDestination,
    &Model_put_InsertionDestination,
    &Model_get_KeyInsertUpdate,
    &Model_put_KeyInsertUpdate,
};
const IID* const kModelAnswered[] = {&IID_IModel};
const IID* const kModelPassable[] = {&IID_IModel};
void* ModelEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModele*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT TableList_get_Count(ITableList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TableListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TableList_get_ByIndex(ITableList* self, int32_t index, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TableList_get_ByName(ITableList* self, BSTR alias, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(alias));
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TableList_get_ByAlias(ITableList* self, BSTR name, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByAlias(TextOf(name));
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ITableListVtbl kTableListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &TableList_get_Count,
    &TableList_get_ByIndex,
    &TableList_get_ByName,
    &TableList_get_ByAlias,
};
const IID* const kTableListAnswered[] = {&IID_ITableList};
const IID* const kTableListPassable[] = {&IID_ITableList};
void* TableListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTableList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Table_get_name(ITable* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_name(ITable* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_Delete(ITable* self) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_alias(ITable* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_alias();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_alias(ITable* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_alias(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_FieldList(ITable* self, IFieldList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FieldList();
    *result = static_cast<IFieldList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_Left(ITable* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Left();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_Left(ITable* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_Left(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_Top(ITable* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Top();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_Top(ITable* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_Top(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_Width(ITable* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Width();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_Width(ITable* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_Width(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_Height(ITable* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Height();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_put_Height(ITable* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.put_Height(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_ChangeSource(ITable* self, BSTR newName, IModel* newSourceModel) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.ChangeSource(TextOf(newName), static_cast<TzrModele*>(EngineOfArgument(newSourceModel, IID_IModel, "IModel", "newSourceModel", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_SQLName(ITable* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_AddField(ITable* self, BSTR name, FieldType type, int32_t Size, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddField(TextOf(name), type, Size);
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_SourceModel(ITable* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_get_SQLAlias(ITable* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLAlias();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Table_RefreshFieldList(ITable* self, VARIANT_BOOL isDeleteOldUsedFields) {
  Call call(self);
  try {
    auto& object = static_cast<TableBase&>(call.Object());
    object.LiveEngine();
    object.RefreshFieldList(BoolOf(isDeleteOldUsedFields));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ITableVtbl kTableVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Table_get_name,
    &Table_put_name,
    &Table_Delete,
    &Table_get_alias,
    &Table_put_alias,
    &Table_get_FieldList,
    &Table_get_Left,
    &Table_put_Left,
    &Table_get_Top,
    &Table_put_Top,
    &Table_get_Width,
    &Table_put_Width,
    &Table_get_Height,
    &Table_put_Height,
    &Table_ChangeSource,
    &Table_get_SQLName,
    &Table_AddField,
    &Table_get_SourceModel,
    &Table_get_SQLAlias,
    &Table_RefreshFieldList,
};
const IID* const kTableAnswered[] = {&IID_ITable};
const IID* const kTablePassable[] = {&IID_ITable};
void* TableEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTable*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FieldList_get_Count(IFieldList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldList_get_ByIndex(IFieldList* self, int32_t index, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldList_get_ByName(IFieldList* self, BSTR name, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldList_get_BySQLName(IFieldList* self, BSTR SQLName, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_BySQLName(TextOf(SQLName));
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldListVtbl kFieldListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldList_get_Count,
    &FieldList_get_ByIndex,
    &FieldList_get_ByName,
    &FieldList_get_BySQLName,
};
const IID* const kFieldListAnswered[] = {&IID_IFieldList};
const IID* const kFieldListPassable[] = {&IID_IFieldList};
void* FieldListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Field_get_name(IField* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_put_name(IField* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_FieldType(IField* self, FieldType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    FieldType value = object.get_FieldType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_put_FieldType(IField* self, FieldType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    object.put_FieldType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_Size(IField* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Size();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_put_Size(IField* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    object.put_Size(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_SQLName(IField* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_put_SQLName(IField* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_SourceTable(IField* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_ValueList(IField* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ValueList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_RefreshValueList(IField* self, BSTR* errorMessage, VARIANT_BOOL* result) {
  if (errorMessage == nullptr || result == nullptr) return E_POINTER;
  *errorMessage = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    std::string out_errorMessage{};
    bool value = object.RefreshValueList(out_errorMessage);
    *errorMessage = NewBstr(out_errorMessage);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_Delete(IField* self) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_SourceModel(IField* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_AliasSQL(IField* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AliasSQL();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_IsFieldConso(IField* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldConso();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Field_get_AsFieldConso(IField* self, IFieldConso** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFieldConso();
    *result = static_cast<IFieldConso*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldVtbl kFieldVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Field_get_name,
    &Field_put_name,
    &Field_get_FieldType,
    &Field_put_FieldType,
    &Field_get_Size,
    &Field_put_Size,
    &Field_get_SQLName,
    &Field_put_SQLName,
    &Field_get_SourceTable,
    &Field_get_ValueList,
    &Field_RefreshValueList,
    &Field_Delete,
    &Field_get_SourceModel,
    &Field_get_AliasSQL,
    &Field_get_IsFieldConso,
    &Field_get_AsFieldConso,
};
const IID* const kFieldAnswered[] = {&IID_IField};
const IID* const kFieldPassable[] = {&IID_IField};
void* FieldEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChamp*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT DistributedDirectoryList_get_Count(IDistributedDirectoryList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectoryList_get_ByName(IDistributedDirectoryList* self, BSTR name, IDistributedDirectory** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IDistributedDirectory*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectoryList_get_ByIndex(IDistributedDirectoryList* self, int32_t index, IDistributedDirectory** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IDistributedDirectory*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectoryList_AddNew(IDistributedDirectoryList* self, BSTR name, IDistributedDirectory** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew(TextOf(name));
    *result = static_cast<IDistributedDirectory*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectoryList_Save(IDistributedDirectoryList* self) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryListBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IDistributedDirectoryListVtbl kDistributedDirectoryListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &DistributedDirectoryList_get_Count,
    &DistributedDirectoryList_get_ByName,
    &DistributedDirectoryList_get_ByIndex,
    &DistributedDirectoryList_AddNew,
    &DistributedDirectoryList_Save,
};
const IID* const kDistributedDirectoryListAnswered[] = {&IID_IDistributedDirectoryList};
const IID* const kDistributedDirectoryListPassable[] = {&IID_IDistributedDirectoryList};
void* DistributedDirectoryListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrDossierDiffuseList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT DistributedDirectory_get_name(IDistributedDirectory* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_put_name(IDistributedDirectory* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_get_ModelList(IDistributedDirectory* self, IModelList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ModelList();
    *result = static_cast<IModelList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_AddModel(IDistributedDirectory* self, IModel* Model) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    object.AddModel(static_cast<TzrModele*>(EngineOfArgument(Model, IID_IModel, "IModel", "Model", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_RemoveModel(IDistributedDirectory* self, IModel* Model) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    object.RemoveModel(static_cast<TzrModele*>(EngineOfArgument(Model, IID_IModel, "IModel", "Model", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_get_CountModel(IDistributedDirectory* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountModel();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_Delete(IDistributedDirectory* self) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_get_Translation(IDistributedDirectory* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DistributedDirectory_put_Translation(IDistributedDirectory* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DistributedDirectoryBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IDistributedDirectoryVtbl kDistributedDirectoryVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &DistributedDirectory_get_name,
    &DistributedDirectory_put_name,
    &DistributedDirectory_get_ModelList,
    &DistributedDirectory_AddModel,
    &DistributedDirectory_RemoveModel,
    &DistributedDirectory_get_CountModel,
    &DistributedDirectory_Delete,
    &DistributedDirectory_get_Translation,
    &DistributedDirectory_put_Translation,
};
const IID* const kDistributedDirectoryAnswered[] = {&IID_IDistributedDirectory};
const IID* const kDistributedDirectoryPassable[] = {&IID_IDistributedDirectory};
void* DistributedDirectoryEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrDossierDiffuse*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FieldBI_get_name(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_name(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_FieldType(IFieldBI* self, FieldType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    FieldType value = object.get_FieldType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_FieldType(IFieldBI* self, FieldType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_FieldType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Size(IFieldBI* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Size();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Size(IFieldBI* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Size(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_SQLName(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_SQLName(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_SourceTable(IFieldBI* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_ValueList(IFieldBI* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ValueList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_RefreshValueList(IFieldBI* self, BSTR* errorMessage, VARIANT_BOOL* result) {
  if (errorMessage == nullptr || result == nullptr) return E_POINTER;
  *errorMessage = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string out_errorMessage{};
    bool value = object.RefreshValueList(out_errorMessage);
    *errorMessage = NewBstr(out_errorMessage);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_Delete(IFieldBI* self) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_SourceModel(IFieldBI* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_AliasSQL(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AliasSQL();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsFieldConso(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldConso();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_AsFieldConso(IFieldBI* self, IFieldConso** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFieldConso();
    *result = static_cast<IFieldConso*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Formula(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Formula();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Formula(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Formula(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Aggregation(IFieldBI* self, AggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    AggregationType value = object.get_Aggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Aggregation(IFieldBI* self, AggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Aggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Sort(IFieldBI* self, SortType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    SortType value = object.get_Sort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Sort(IFieldBI* self, SortType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Sort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsIndex(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIndex();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsIndex(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIndex(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsVisible(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsVisible(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsVisible(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsSQLNameCustomized(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLNameCustomized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsSQLNameCustomized(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLNameCustomized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_parentGroup(IFieldBI* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_parentGroup();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_parentGroup(IFieldBI* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_parentGroup(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsCalculatedByDB(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCalculatedByDB();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsCalculatedByDB(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCalculatedByDB(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Qualification(IFieldBI* self, QualificationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    QualificationType value = object.get_Qualification();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Qualification(IFieldBI* self, QualificationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Qualification(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsGroup(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_AsField(IFieldBI* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Description(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Description(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_SourceField(IFieldBI* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_GetSourceFieldList(IFieldBI* self, IFieldList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.GetSourceFieldList();
    *result = static_cast<IFieldList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_FormulaAggregation(IFieldBI* self, FormulaAggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    FormulaAggregationType value = object.get_FormulaAggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_FormulaAggregation(IFieldBI* self, FormulaAggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_FormulaAggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsTotalCalculatedFromFormula(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTotalCalculatedFromFormula();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsTotalCalculatedFromFormula(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTotalCalculatedFromFormula(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_NumberFormat(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NumberFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_NumberFormat(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_NumberFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_DisplayFormat(IFieldBI* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DisplayFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_DisplayFormat(IFieldBI* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_DisplayFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_Translation(IFieldBI* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_Translation(IFieldBI* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_get_IsPrimaryKey(IFieldBI* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPrimaryKey();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBI_put_IsPrimaryKey(IFieldBI* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldBIBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPrimaryKey(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldBIVtbl kFieldBIVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldBI_get_name,
    &FieldBI_put_name,
    &FieldBI_get_FieldType,
    &FieldBI_put_FieldType,
    &FieldBI_get_Size,
    &FieldBI_put_Size,
    &FieldBI_get_SQLName,
    &FieldBI_put_SQLName,
    &FieldBI_get_SourceTable,
    &FieldBI_get_ValueList,
    &FieldBI_RefreshValueList,
    &FieldBI_Delete,
    &FieldBI_get_SourceModel,
    &FieldBI_get_AliasSQL,
    &FieldBI_get_IsFieldConso,
    &FieldBI_get_AsFieldConso,
    &FieldBI_get_Formula,
    &FieldBI_put_Formula,
    &FieldBI_get_Aggregation,
    &FieldBI_put_Aggregation,
    &FieldBI_get_Sort,
    &FieldBI_put_Sort,
    &FieldBI_get_IsIndex,
    &FieldBI_put_IsIndex,
    &FieldBI_get_IsVisible,
    &FieldBI_put_IsVisible,
    &FieldBI_get_IsSQLNameCustomized,
    &FieldBI_put_IsSQLNameCustomized,
    &FieldBI_get_parentGroup,
    &FieldBI_put_parentGroup,
    &FieldBI_get_IsCalculatedByDB,
    &FieldBI_put_IsCalculatedByDB,
    &FieldBI_get_Qualification,
    &FieldBI_put_Qualification,
    &FieldBI_get_IsGroup,
    &FieldBI_get_AsField,
    &FieldBI_get_Description,
    &FieldBI_put_Description,
    &FieldBI_get_SourceField,
    &FieldBI_GetSourceFieldList,
    &FieldBI_get_FormulaAggregation,
    &FieldBI_put_FormulaAggregation,
    &FieldBI_get_IsTotalCalculatedFromFormula,
    &FieldBI_put_IsTotalCalculatedFromFormula,
    &FieldBI_get_NumberFormat,
    &FieldBI_put_NumberFormat,
    &FieldBI_get_DisplayFormat,
    &FieldBI_put_DisplayFormat,
    &FieldBI_get_Translation,
    &FieldBI_put_Translation,
    &FieldBI_get_IsPrimaryKey,
    &FieldBI_put_IsPrimaryKey,
};
const IID* const kFieldBIAnswered[] = {&IID_IFieldBI, &IID_IField};
const IID* const kFieldBIPassable[] = {&IID_IFieldBI, &IID_IField};
void* FieldBIEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampBI*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrChamp*>(engine);
    default:
      return nullptr;
  }
}

HRESULT JoinList_get_Count(IJoinList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<JoinListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT JoinList_get_ByIndex(IJoinList* self, int32_t index, IJoin** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IJoin*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IJoinListVtbl kJoinListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &JoinList_get_Count,
    &JoinList_get_ByIndex,
};
const IID* const kJoinListAnswered[] = {&IID_IJoinList};
const IID* const kJoinListPassable[] = {&IID_IJoinList};
void* JoinListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrJointureList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Join_get_Table1(IJoin* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Table1();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_Table2(IJoin* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Table2();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_Field1(IJoin* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field1();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_Field1(IJoin* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_Field1(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_Field2(IJoin* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field2();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_Field2(IJoin* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_Field2(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_Type_(IJoin* self, JoinType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    JoinType value = object.get_Type_();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_Type_(IJoin* self, JoinType value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_Type_(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_joinOperator(IJoin* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_joinOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_joinOperator(IJoin* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_joinOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_SQLText(IJoin* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_SQLText(IJoin* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_IsDynamicSQLText(IJoin* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDynamicSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_IsDynamicSQLText(IJoin* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDynamicSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_Delete(IJoin* self) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_get_Color(IJoin* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Color();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Join_put_Color(IJoin* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<JoinBase&>(call.Object());
    object.LiveEngine();
    object.put_Color(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IJoinVtbl kJoinVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Join_get_Table1,
    &Join_get_Table2,
    &Join_get_Field1,
    &Join_put_Field1,
    &Join_get_Field2,
    &Join_put_Field2,
    &Join_get_Type_,
    &Join_put_Type_,
    &Join_get_joinOperator,
    &Join_put_joinOperator,
    &Join_get_SQLText,
    &Join_put_SQLText,
    &Join_get_IsDynamicSQLText,
    &Join_put_IsDynamicSQLText,
    &Join_Delete,
    &Join_get_Color,
    &Join_put_Color,
};
const IID* const kJoinAnswered[] = {&IID_IJoin};
const IID* const kJoinPassable[] = {&IID_IJoin};
void* JoinEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrJointure*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FilterList_get_Count(IFilterList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterList_get_ByIndex(IFilterList* self, int32_t index, IFilterGeneral** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IFilterGeneral*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFilterListVtbl kFilterListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FilterList_get_Count,
    &FilterList_get_ByIndex,
};
const IID* const kFilterListAnswered[] = {&IID_IFilterList};
const IID* const kFilterListPassable[] = {&IID_IFilterList};
void* FilterListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFiltreList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FilterGeneral_get_IsNot(IFilterGeneral* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNot();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_put_IsNot(IFilterGeneral* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNot(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_Delete(IFilterGeneral* self) {
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_IsGroup(IFilterGeneral* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_AsFilter(IFilterGeneral* self, IFilter** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilter();
    *result = static_cast<IFilter*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_IsFilter(IFilterGeneral* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_AsGroup(IFilterGeneral* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsGroup();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_IsFilterReport(IFilterGeneral* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilterReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGeneral_get_AsFilterReport(IFilterGeneral* self, IFilterReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGeneralBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilterReport();
    *result = static_cast<IFilterReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFilterGeneralVtbl kFilterGeneralVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FilterGeneral_get_IsNot,
    &FilterGeneral_put_IsNot,
    &FilterGeneral_Delete,
    &FilterGeneral_get_IsGroup,
    &FilterGeneral_get_AsFilter,
    &FilterGeneral_get_IsFilter,
    &FilterGeneral_get_AsGroup,
    &FilterGeneral_get_IsFilterReport,
    &FilterGeneral_get_AsFilterReport,
};
const IID* const kFilterGeneralAnswered[] = {&IID_IFilterGeneral};
const IID* const kFilterGeneralPassable[] = {&IID_IFilterGeneral};
void* FilterGeneralEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFiltreGeneral*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FilterGroup_get_IsNot(IFilterGroup* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNot();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_put_IsNot(IFilterGroup* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNot(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_Delete(IFilterGroup* self) {
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_IsGroup(IFilterGroup* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_AsFilter(IFilterGroup* self, IFilter** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilter();
    *result = static_cast<IFilter*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_IsFilter(IFilterGroup* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_AsGroup(IFilterGroup* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsGroup();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_IsFilterReport(IFilterGroup* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilterReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_AsFilterReport(IFilterGroup* self, IFilterReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilterReport();
    *result = static_cast<IFilterReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_LogicalOperator(IFilterGroup* self, LogicalOperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    LogicalOperatorType value = object.get_LogicalOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_put_LogicalOperator(IFilterGroup* self, LogicalOperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    object.put_LogicalOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_get_FilterList(IFilterGroup* self, IFilterList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterList();
    *result = static_cast<IFilterList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_AddGroup(IFilterGroup* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddGroup();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterGroup_AddFilter(IFilterGroup* self, IFilter** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterGroupBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddFilter();
    *result = static_cast<IFilter*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFilterGroupVtbl kFilterGroupVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FilterGroup_get_IsNot,
    &FilterGroup_put_IsNot,
    &FilterGroup_Delete,
    &FilterGroup_get_IsGroup,
    &FilterGroup_get_AsFilter,
    &FilterGroup_get_IsFilter,
    &FilterGroup_get_AsGroup,
    &FilterGroup_get_IsFilterReport,
    &FilterGroup_get_AsFilterReport,
    &FilterGroup_get_LogicalOperator,
    &FilterGroup_put_LogicalOperator,
    &FilterGroup_get_FilterList,
    &FilterGroup_AddGroup,
    &FilterGroup_AddFilter,
};
const IID* const kFilterGroupAnswered[] = {&IID_IFilterGroup};
const IID* const kFilterGroupPassable[] = {&IID_IFilterGroup, &IID_IFilterGeneral};
void* FilterGroupEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFiltreGroupe*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrFiltreGeneral*>(engine);
    default:
      return nullptr;
  }
}

HRESULT Filter_get_IsNot(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNot();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_IsNot(IFilter* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNot(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_Delete(IFilter* self) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsGroup(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_AsFilter(IFilter* self, IFilter** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilter();
    *result = static_cast<IFilter*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsFilter(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_AsGroup(IFilter* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsGroup();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsFilterReport(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilterReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_AsFilterReport(IFilter* self, IFilterReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilterReport();
    *result = static_cast<IFilterReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_FilterOperator(IFilter* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_FilterOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_FilterOperator(IFilter* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_FilterOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_Field(IFilter* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_Field(IFilter* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_Field(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_Value2(IFilter* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_Value2(IFilter* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_Value2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsActive(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_IsActive(IFilter* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_IsActive(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_Value1(IFilter* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Value1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_SQLText(IFilter* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_SQLText(IFilter* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsAutomaticSQLText(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_IsAutomaticSQLText(IFilter* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_SourceModel(IFilter* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_type(IFilter* self, FilterType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    FilterType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_type(IFilter* self, FilterType value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_type(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_TargetField1(IFilter* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TargetField1();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_TargetField1(IFilter* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_TargetField1(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_TargetField2(IFilter* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TargetField2();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_TargetField2(IFilter* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_TargetField2(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_IsAlwaysApplied(IFilter* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlwaysApplied();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_IsAlwaysApplied(IFilter* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAlwaysApplied(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_DisplayText(IFilter* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DisplayText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_Attribute1(IFilter* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attribute1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_get_Attribute2(IFilter* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Attribute2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Filter_put_Attribute2(IFilter* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterBase&>(call.Object());
    object.LiveEngine();
    object.put_Attribute2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFilterVtbl kFilterVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Filter_get_IsNot,
    &Filter_put_IsNot,
    &Filter_Delete,
    &Filter_get_IsGroup,
    &Filter_get_AsFilter,
    &Filter_get_IsFilter,
    &Filter_get_AsGroup,
    &Filter_get_IsFilterReport,
    &Filter_get_AsFilterReport,
    &Filter_get_FilterOperator,
    &Filter_put_FilterOperator,
    &Filter_get_Field,
    &Filter_put_Field,
    &Filter_get_Value2,
    &Filter_put_Value2,
    &Filter_get_IsActive,
    &Filter_put_IsActive,
    &Filter_get_Value1,
    &Filter_get_SQLText,
    &Filter_put_SQLText,
    &Filter_get_IsAutomaticSQLText,
    &Filter_put_IsAutomaticSQLText,
    &Filter_get_SourceModel,
    &Filter_get_type,
    &Filter_put_type,
    &Filter_get_TargetField1,
    &Filter_put_TargetField1,
    &Filter_get_TargetField2,
    &Filter_put_TargetField2,
    &Filter_get_IsAlwaysApplied,
    &Filter_put_IsAlwaysApplied,
    &Filter_get_DisplayText,
    &Filter_get_Attribute1,
    &Filter_get_Attribute2,
    &Filter_put_Attribute2,
};
const IID* const kFilterAnswered[] = {&IID_IFilter};
const IID* const kFilterPassable[] = {&IID_IFilter, &IID_IFilterGeneral};
void* FilterEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFiltre*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrFiltreGeneral*>(engine);
    default:
      return nullptr;
  }
}

HRESULT AuthorizedModelList_get_Count(IAuthorizedModelList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModelList_get_ByIndex(IAuthorizedModelList* self, int32_t index, IAuthorizedModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IAuthorizedModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IAuthorizedModelListVtbl kAuthorizedModelListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &AuthorizedModelList_get_Count,
    &AuthorizedModelList_get_ByIndex,
};
const IID* const kAuthorizedModelListAnswered[] = {&IID_IAuthorizedModelList};
const IID* const kAuthorizedModelListPassable[] = {&IID_IAuthorizedModelList};
void* AuthorizedModelListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleAutoriseList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT AuthorizedModel_Delete(IAuthorizedModel* self) {
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_get_DistributedDirectory(IAuthorizedModel* self, IDistributedDirectory** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectory();
    *result = static_cast<IDistributedDirectory*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_put_DistributedDirectory(IAuthorizedModel* self, IDistributedDirectory* value) {
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DistributedDirectory(static_cast<TzrDossierDiffuse*>(EngineOfArgument(value, IID_IDistributedDirectory, "IDistributedDirectory", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_get_Model(IAuthorizedModel* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Model();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_put_Model(IAuthorizedModel* self, IModel* value) {
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Model(static_cast<TzrModele*>(EngineOfArgument(value, IID_IModel, "IModel", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_get_ExcludedFieldList(IAuthorizedModel* self, IFieldList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ExcludedFieldList();
    *result = static_cast<IFieldList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_ExcludeField(IAuthorizedModel* self, IFieldBI* Field) {
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    object.ExcludeField(static_cast<TzrChampBI*>(EngineOfArgument(Field, IID_IFieldBI, "IFieldBI", "Field", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT AuthorizedModel_IncludeField(IAuthorizedModel* self, IFieldBI* Field) {
  Call call(self);
  try {
    auto& object = static_cast<AuthorizedModelBase&>(call.Object());
    object.LiveEngine();
    object.IncludeField(static_cast<TzrChampBI*>(EngineOfArgument(Field, IID_IFieldBI, "IFieldBI", "Field", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IAuthorizedModelVtbl kAuthorizedModelVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &AuthorizedModel_Delete,
    &AuthorizedModel_get_DistributedDirectory,
    &AuthorizedModel_put_DistributedDirectory,
    &AuthorizedModel_get_Model,
    &AuthorizedModel_put_Model,
    &AuthorizedModel_get_ExcludedFieldList,
    &AuthorizedModel_ExcludeField,
    &AuthorizedModel_IncludeField,
};
const IID* const kAuthorizedModelAnswered[] = {&IID_IAuthorizedModel};
const IID* const kAuthorizedModelPassable[] = {&IID_IAuthorizedModel};
void* AuthorizedModelEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleAutorise*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT TextModel_get_name(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_name(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_TableList(ITextModel* self, ITableList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableList();
    *result = static_cast<ITableList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_fullName(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_fullName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_Delete(ITextModel* self) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_JoinList(ITextModel* self, IJoinList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_JoinList();
    *result = static_cast<IJoinList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_FilterGroupWhere(ITextModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_FilterGroupHaving(ITextModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_FieldList(ITextModel* self, IFieldBIList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FieldList();
    *result = static_cast<IFieldBIList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_Description(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_Description(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsLoading(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLoading();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsLoading(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLoading(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsCountLine(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCountLine();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsCountLine(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCountLine(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_UpdateFrequency(ITextModel* self, FrequencyType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    FrequencyType value = object.get_UpdateFrequency();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_UpdateFrequency(ITextModel* self, FrequencyType value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateFrequency(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_UpdateDate(ITextModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_UpdateDate();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_UpdateDate(ITextModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateDate(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_InsertionType(ITextModel* self, InsertionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    InsertionType value = object.get_InsertionType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_InsertionType(ITextModel* self, InsertionType value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsTimeOut(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTimeOut();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsTimeOut(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTimeOut(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_TimeOut(ITextModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_TimeOut();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_TimeOut(ITextModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_TimeOut(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsSQLTableAutomaticallyNamed(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLTableAutomaticallyNamed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsSQLTableAutomaticallyNamed(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLTableAutomaticallyNamed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_SQLTableName(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLTableName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_SQLTableName(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLTableName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsAutomaticSQLText(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsAutomaticSQLText(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_SQLText(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_SQLText(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddTransformedField(ITextModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTransformedField(TextOf(name), aFieldType, Size, TextOf(FormulaText), BoolOf(IsCalculatedByDB));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddTable(ITextModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTable(TextOf(tableName), TextOf(alias), Top, Left, Height, Width);
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddJoin(ITextModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddJoin(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)), type, joinOperator);
    *result = static_cast<IJoin*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddGroupField(ITextModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddGroupField(TextOf(name), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddFieldBI(ITextModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddFieldBI(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsExcelModel(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcelModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsTextModel(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTextModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsConsoModel(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConsoModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_AsExcelModel(ITextModel* self, IExcelModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsExcelModel();
    *result = static_cast<IExcelModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_AsTextModel(ITextModel* self, ITextModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsTextModel();
    *result = static_cast<ITextModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_AsConsoModel(ITextModel* self, IConsoModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsConsoModel();
    *result = static_cast<IConsoModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_type(ITextModel* self, ModelType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    ModelType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_folder(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_AsModel(ITextModel* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsModified(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsModified();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_QueryList(ITextModel* self, IQueryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_QueryList();
    *result = static_cast<IQueryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddQuery(ITextModel* self, BSTR name, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddQuery(TextOf(name));
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_VirtualLinkList(ITextModel* self, IVirtualLinkList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_VirtualLinkList();
    *result = static_cast<IVirtualLinkList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_AddVirtualLink(ITextModel* self, IField* Field1, IField* Field2, IVirtualLink** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddVirtualLink(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)));
    *result = static_cast<IVirtualLink*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_DuplicateTo(ITextModel* self, IConnection* Connection, BSTR folder, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.DuplicateTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_MoveTo(ITextModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.MoveTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_SourceConnection(ITextModel* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceConnection();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesIsAutomaticSQLText(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_DeleteLinesIsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DeleteLinesIsAutomaticSQLText(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesIsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesSQLText(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesSQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DeleteLinesSQLText(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesSQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesField(ITextModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesField();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DeleteLinesField(ITextModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesField(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesOperator(ITextModel* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_DeleteLinesOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DeleteLinesOperator(ITextModel* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesValue1(ITextModel* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesValue1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DeleteLinesValue2(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesValue2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DeleteLinesValue2(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesValue2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_Translation(ITextModel* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_Translation(ITextModel* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_DestinationPath(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_DestinationPath(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsCSVWithLabel(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCSVWithLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsCSVWithLabel(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCSVWithLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsIncludeSourceModel(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIncludeSourceModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsIncludeSourceModel(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIncludeSourceModel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_CountMultipleRaws(ITextModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountMultipleRaws();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_CountMultipleRaws(ITextModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_CountMultipleRaws(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_InsertionDestination(ITextModel* self, InsertionDestinationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    InsertionDestinationType value = object.get_InsertionDestination();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_InsertionDestination(ITextModel* self, InsertionDestinationType value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionDestination(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_KeyInsertUpdate(ITextModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_KeyInsertUpdate();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_KeyInsertUpdate(ITextModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_KeyInsertUpdate(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_SourceFile(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SourceFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_SourceFile(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SourceFile(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_FullSourceFile(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FullSourceFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_Separator(ITextModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Separator();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_Separator(ITextModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Separator(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_FirstLine(ITextModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstLine();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_FirstLine(ITextModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_FirstLine(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_LabelLineNumber(ITextModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LabelLineNumber();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_LabelLineNumber(ITextModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_LabelLineNumber(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_get_IsAutomaticFieldUpdate(ITextModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticFieldUpdate();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_put_IsAutomaticFieldUpdate(ITextModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticFieldUpdate(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextModel_CreateTable(ITextModel* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.CreateTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ITextModelVtbl kTextModelVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &TextModel_get_name,
    &TextModel_put_name,
    &TextModel_get_TableList,
    &TextModel_get_fullName,
    &TextModel_Delete,
    &TextModel_get_JoinList,
    &TextModel_get_FilterGroupWhere,
    &TextModel_get_FilterGroupHaving,
    &TextModel_get_FieldList,
    &TextModel_get_Description,
    &TextModel_put_Description,
    &TextModel_get_IsLoading,
    &TextModel_put_IsLoading,
    &TextModel_get_IsCountLine,
    &TextModel_put_IsCountLine,
    &TextModel_get_UpdateFrequency,
    &TextModel_put_UpdateFrequency,
    &TextModel_get_UpdateDate,
    &TextModel_put_UpdateDate,
    &TextModel_get_InsertionType,
    &TextModel_put_InsertionType,
    &TextModel_get_IsTimeOut,
    &TextModel_put_IsTimeOut,
    &TextModel_get_TimeOut,
    &TextModel_put_TimeOut,
    &TextModel_get_IsSQLTableAutomaticallyNamed,
    &TextModel_put_IsSQLTableAutomaticallyNamed,
    &TextModel_get_SQLTableName,
    &TextModel_put_SQLTableName,
    &TextModel_get_IsAutomaticSQLText,
    &TextModel_put_IsAutomaticSQLText,
    &TextModel_get_SQLText,
    &TextModel_put_SQLText,
    &TextModel_AddTransformedField,
    &TextModel_AddTable,
    &TextModel_AddJoin,
    &TextModel_AddGroupField,
    &TextModel_AddFieldBI,
    &TextModel_get_IsExcelModel,
    &TextModel_get_IsTextModel,
    &TextModel_get_IsConsoModel,
    &TextModel_get_AsExcelModel,
    &TextModel_get_AsTextModel,
    &TextModel_get_AsConsoModel,
    &TextModel_get_type,
    &TextModel_get_folder,
    &TextModel_get_AsModel,
    &TextModel_get_IsModified,
    &TextModel_get_QueryList,
    &TextModel_AddQuery,
    &TextModel_get_VirtualLinkList,
    &TextModel_AddVirtualLink,
    &TextModel_DuplicateTo,
    &TextModel_MoveTo,
    &TextModel_get_SourceConnection,
    &TextModel_get_DeleteLinesIsAutomaticSQLText,
    &TextModel_put_DeleteLinesIsAutomaticSQLText,
    &TextModel_get_DeleteLinesSQLText,
    &TextModel_put_DeleteLinesSQLText,
    &TextModel_get_DeleteLinesField,
    &TextModel_put_DeleteLinesField,
    &TextModel_get_DeleteLinesOperator,
    &TextModel_put_DeleteLinesOperator,
    &TextModel_get_DeleteLinesValue1,
    &TextModel_get_DeleteLinesValue2,
    &TextModel_put_DeleteLinesValue2,
    &TextModel_get_Translation,
    &TextModel_put_Translation,
    &TextModel_get_DestinationPath,
    &TextModel_put_DestinationPath,
    &TextModel_get_IsCSVWithLabel,
    &TextModel_put_IsCSVWithLabel,
    &TextModel_get_IsIncludeSourceModel,
    &TextModel_put_IsIncludeSourceModel,
    &TextModel_get_CountMultipleRaws,
    &TextModel_put_CountMultipleRaws,
    &TextModel_get_InsertionDestination,
    &TextModel_put_InsertionDestination,
    &TextModel_get_KeyInsertUpdate,
    &TextModel_put_KeyInsertUpdate,
    &TextModel_get_SourceFile,
    &TextModel_put_SourceFile,
    &TextModel_get_FullSourceFile,
    &TextModel_get_Separator,
    &TextModel_put_Separator,
    &TextModel_get_FirstLine,
    &TextModel_put_FirstLine,
    &TextModel_get_LabelLineNumber,
    &TextModel_put_LabelLineNumber,
    &TextModel_get_IsAutomaticFieldUpdate,
    &TextModel_put_IsAutomaticFieldUpdate,
    &TextModel_CreateTable,
};
const IID* const kTextModelAnswered[] = {&IID_ITextModel};
const IID* const kTextModelPassable[] = {&IID_ITextModel, &IID_IModel};
void* TextModelEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleTexte*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrModele*>(engine);
    default:
      return nullptr;
  }
}

HRESULT ExcelModel_get_name(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_name(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_TableList(IExcelModel* self, ITableList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableList();
    *result = static_cast<ITableList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_fullName(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_fullName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_Delete(IExcelModel* self) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_JoinList(IExcelModel* self, IJoinList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_JoinList();
    *result = static_cast<IJoinList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_FilterGroupWhere(IExcelModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_FilterGroupHaving(IExcelModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_FieldList(IExcelModel* self, IFieldBIList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FieldList();
    *result = static_cast<IFieldBIList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_Description(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_Description(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsLoading(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLoading();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsLoading(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLoading(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsCountLine(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCountLine();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsCountLine(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCountLine(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_UpdateFrequency(IExcelModel* self, FrequencyType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    FrequencyType value = object.get_UpdateFrequency();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_UpdateFrequency(IExcelModel* self, FrequencyType value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateFrequency(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_UpdateDate(IExcelModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_UpdateDate();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_UpdateDate(IExcelModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateDate(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_InsertionType(IExcelModel* self, InsertionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    InsertionType value = object.get_InsertionType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_InsertionType(IExcelModel* self, InsertionType value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsTimeOut(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTimeOut();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsTimeOut(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTimeOut(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_TimeOut(IExcelModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_TimeOut();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_TimeOut(IExcelModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_TimeOut(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsSQLTableAutomaticallyNamed(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLTableAutomaticallyNamed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsSQLTableAutomaticallyNamed(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLTableAutomaticallyNamed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SQLTableName(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLTableName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_SQLTableName(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLTableName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsAutomaticSQLText(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsAutomaticSQLText(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SQLText(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_SQLText(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddTransformedField(IExcelModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTransformedField(TextOf(name), aFieldType, Size, TextOf(FormulaText), BoolOf(IsCalculatedByDB));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddTable(IExcelModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTable(TextOf(tableName), TextOf(alias), Top, Left, Height, Width);
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddJoin(IExcelModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddJoin(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)), type, joinOperator);
    *result = static_cast<IJoin*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddGroupField(IExcelModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddGroupField(TextOf(name), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddFieldBI(IExcelModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddFieldBI(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsExcelModel(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcelModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsTextModel(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTextModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsConsoModel(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConsoModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_AsExcelModel(IExcelModel* self, IExcelModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsExcelModel();
    *result = static_cast<IExcelModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_AsTextModel(IExcelModel* self, ITextModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsTextModel();
    *result = static_cast<ITextModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_AsConsoModel(IExcelModel* self, IConsoModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsConsoModel();
    *result = static_cast<IConsoModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_type(IExcelModel* self, ModelType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    ModelType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_folder(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_AsModel(IExcelModel* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsModified(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsModified();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_QueryList(IExcelModel* self, IQueryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_QueryList();
    *result = static_cast<IQueryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddQuery(IExcelModel* self, BSTR name, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddQuery(TextOf(name));
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_VirtualLinkList(IExcelModel* self, IVirtualLinkList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_VirtualLinkList();
    *result = static_cast<IVirtualLinkList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_AddVirtualLink(IExcelModel* self, IField* Field1, IField* Field2, IVirtualLink** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddVirtualLink(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)));
    *result = static_cast<IVirtualLink*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_DuplicateTo(IExcelModel* self, IConnection* Connection, BSTR folder, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.DuplicateTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_MoveTo(IExcelModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.MoveTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SourceConnection(IExcelModel* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceConnection();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesIsAutomaticSQLText(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_DeleteLinesIsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DeleteLinesIsAutomaticSQLText(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesIsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesSQLText(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesSQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DeleteLinesSQLText(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesSQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesField(IExcelModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesField();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DeleteLinesField(IExcelModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesField(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesOperator(IExcelModel* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_DeleteLinesOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DeleteLinesOperator(IExcelModel* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesValue1(IExcelModel* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesValue1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DeleteLinesValue2(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesValue2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DeleteLinesValue2(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesValue2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_Translation(IExcelModel* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_Translation(IExcelModel* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_DestinationPath(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_DestinationPath(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsCSVWithLabel(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCSVWithLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsCSVWithLabel(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCSVWithLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsIncludeSourceModel(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIncludeSourceModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsIncludeSourceModel(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIncludeSourceModel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_CountMultipleRaws(IExcelModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountMultipleRaws();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_CountMultipleRaws(IExcelModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_CountMultipleRaws(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_InsertionDestination(IExcelModel* self, InsertionDestinationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    InsertionDestinationType value = object.get_InsertionDestination();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_InsertionDestination(IExcelModel* self, InsertionDestinationType value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionDestination(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_KeyInsertUpdate(IExcelModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_KeyInsertUpdate();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_KeyInsertUpdate(IExcelModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_KeyInsertUpdate(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SourceFile(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SourceFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_SourceFile(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SourceFile(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_FullSourceFile(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FullSourceFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SheetNumber(IExcelModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_SheetNumber();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_SheetNumber(IExcelModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SheetNumber(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_SheetName(IExcelModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SheetName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_SheetName(IExcelModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SheetName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsChoiceByNumber(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsChoiceByNumber();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsChoiceByNumber(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsChoiceByNumber(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_FirstLine(IExcelModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstLine();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_FirstLine(IExcelModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_FirstLine(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_LabelLineNumber(IExcelModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LabelLineNumber();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_LabelLineNumber(IExcelModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_LabelLineNumber(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_get_IsAutomaticFieldUpdate(IExcelModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticFieldUpdate();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_put_IsAutomaticFieldUpdate(IExcelModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticFieldUpdate(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ExcelModel_CreateTable(IExcelModel* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ExcelModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.CreateTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IExcelModelVtbl kExcelModelVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ExcelModel_get_name,
    &ExcelModel_put_name,
    &ExcelModel_get_TableList,
    &ExcelModel_get_fullName,
    &ExcelModel_Delete,
    &ExcelModel_get_JoinList,
    &ExcelModel_get_FilterGroupWhere,
    &ExcelModel_get_FilterGroupHaving,
    &ExcelModel_get_FieldList,
    &ExcelModel_get_Description,
    &ExcelModel_put_Description,
    &ExcelModel_get_IsLoading,
    &ExcelModel_put_IsLoading,
    &ExcelModel_get_IsCountLine,
    &ExcelModel_put_IsCountLine,
    &ExcelModel_get_UpdateFrequency,
    &ExcelModel_put_UpdateFrequency,
    &ExcelModel_get_UpdateDate,
    &ExcelModel_put_UpdateDate,
    &ExcelModel_get_InsertionType,
    &ExcelModel_put_InsertionType,
    &ExcelModel_get_IsTimeOut,
    &ExcelModel_put_IsTimeOut,
    &ExcelModel_get_TimeOut,
    &ExcelModel_put_TimeOut,
    &ExcelModel_get_IsSQLTableAutomaticallyNamed,
    &ExcelModel_put_IsSQLTableAutomaticallyNamed,
    &ExcelModel_get_SQLTableName,
    &ExcelModel_put_SQLTableName,
    &ExcelModel_get_IsAutomaticSQLText,
    &ExcelModel_put_IsAutomaticSQLText,
    &ExcelModel_get_SQLText,
    &ExcelModel_put_SQLText,
    &ExcelModel_AddTransformedField,
    &ExcelModel_AddTable,
    &ExcelModel_AddJoin,
    &ExcelModel_AddGroupField,
    &ExcelModel_AddFieldBI,
    &ExcelModel_get_IsExcelModel,
    &ExcelModel_get_IsTextModel,
    &ExcelModel_get_IsConsoModel,
    &ExcelModel_get_AsExcelModel,
    &ExcelModel_get_AsTextModel,
    &ExcelModel_get_AsConsoModel,
    &ExcelModel_get_type,
    &ExcelModel_get_folder,
    &ExcelModel_get_AsModel,
    &ExcelModel_get_IsModified,
    &ExcelModel_get_QueryList,
    &ExcelModel_AddQuery,
    &ExcelModel_get_VirtualLinkList,
    &ExcelModel_AddVirtualLink,
    &ExcelModel_DuplicateTo,
    &ExcelModel_MoveTo,
    &ExcelModel_get_SourceConnection,
    &ExcelModel_get_DeleteLinesIsAutomaticSQLText,
    &ExcelModel_put_DeleteLinesIsAutomaticSQLText,
    &ExcelModel_get_DeleteLinesSQLText,
    &ExcelModel_put_DeleteLinesSQLText,
    &ExcelModel_get_DeleteLinesField,
    &ExcelModel_put_DeleteLinesField,
    &ExcelModel_get_DeleteLinesOperator,
    &ExcelModel_put_DeleteLinesOperator,
    &ExcelModel_get_DeleteLinesValue1,
    &ExcelModel_get_DeleteLinesValue2,
    &ExcelModel_put_DeleteLinesValue2,
    &ExcelModel_get_Translation,
    &ExcelModel_put_Translation,
    &ExcelModel_get_DestinationPath,
    &ExcelModel_put_DestinationPath,
    &ExcelModel_get_IsCSVWithLabel,
    &ExcelModel_put_IsCSVWithLabel,
    &ExcelModel_get_IsIncludeSourceModel,
    &ExcelModel_put_IsIncludeSourceModel,
    &ExcelModel_get_CountMultipleRaws,
    &ExcelModel_put_CountMultipleRaws,
    &ExcelModel_get_InsertionDestination,
    &ExcelModel_put_InsertionDestination,
    &ExcelModel_get_KeyInsertUpdate,
    &ExcelModel_put_KeyInsertUpdate,
    &ExcelModel_get_SourceFile,
    &ExcelModel_put_SourceFile,
    &ExcelModel_get_FullSourceFile,
    &ExcelModel_get_SheetNumber,
    &ExcelModel_put_SheetNumber,
    &ExcelModel_get_SheetName,
    &ExcelModel_put_SheetName,
    &ExcelModel_get_IsChoiceByNumber,
    &ExcelModel_put_IsChoiceByNumber,
    &ExcelModel_get_FirstLine,
    &ExcelModel_put_FirstLine,
    &ExcelModel_get_LabelLineNumber,
    &ExcelModel_put_LabelLineNumber,
    &ExcelModel_get_IsAutomaticFieldUpdate,
    &ExcelModel_put_IsAutomaticFieldUpdate,
    &ExcelModel_CreateTable,
};
const IID* const kExcelModelAnswered[] = {&IID_IExcelModel};
const IID* const kExcelModelPassable[] = {&IID_IExcelModel, &IID_IModel};
void* ExcelModelEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleExcel*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrModele*>(engine);
    default:
      return nullptr;
  }
}

HRESULT TextList_Add(ITextList* self, BSTR Value) {
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    object.Add(TextOf(Value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_get_ByIndex(ITextList* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ByIndex(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_get_Count(ITextList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_Delete(ITextList* self, int32_t index) {
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    object.Delete(index);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_get_Has(ITextList* self, BSTR Value, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_Has(TextOf(Value));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_get_Value(ITextList* self, BSTR Key, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value(TextOf(Key));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_put_Value(ITextList* self, BSTR Key, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    object.put_Value(TextOf(Key), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_Clear(ITextList* self) {
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    object.Clear();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TextList_SetValue(ITextList* self, BSTR Key, BSTR Value) {
  Call call(self);
  try {
    auto& object = static_cast<TextListBase&>(call.Object());
    object.LiveEngine();
    object.SetValue(TextOf(Key), TextOf(Value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ITextListVtbl kTextListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &TextList_Add,
    &TextList_get_ByIndex,
    &TextList_get_Count,
    &TextList_Delete,
    &TextList_get_Has,
    &TextList_get_Value,
    &TextList_put_Value,
    &TextList_Clear,
    &TextList_SetValue,
};
const IID* const kTextListAnswered[] = {&IID_ITextList};
const IID* const kTextListPassable[] = {&IID_ITextList};
void* TextListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<StringList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ProjectList_get_Count(IProjectList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectList_get_ByIndex(IProjectList* self, int32_t index, IProject** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IProject*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectList_get_ByName(IProjectList* self, BSTR name, IProject** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IProject*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectList_AddNew(IProjectList* self, IProject** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew();
    *result = static_cast<IProject*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectList_Save(IProjectList* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectListBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IProjectListVtbl kProjectListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ProjectList_get_Count,
    &ProjectList_get_ByIndex,
    &ProjectList_get_ByName,
    &ProjectList_AddNew,
    &ProjectList_Save,
};
const IID* const kProjectListAnswered[] = {&IID_IProjectList};
const IID* const kProjectListPassable[] = {&IID_IProjectList};
void* ProjectListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrProjetList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Project_Load(IProject* self, VARIANT_BOOL WithSplash) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.Load(BoolOf(WithSplash));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_name(IProject* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_put_name(IProject* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_ConnectionList(IProject* self, IConnectionList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConnectionList();
    *result = static_cast<IConnectionList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_DW(IProject* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DW();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_UserList(IProject* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_UserList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_DistributedDirectoryList(IProject* self, IDistributedDirectoryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectoryList();
    *result = static_cast<IDistributedDirectoryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_KernfoldPath(IProject* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_KernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_put_KernfoldPath(IProject* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.put_KernfoldPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_Delete(IProject* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_NameAndKernfoldPath(IProject* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameAndKernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_IsProjectMessenger(IProject* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectMessenger();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_AsProjectMessenger(IProject* self, IProjectMessenger** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectMessenger();
    *result = static_cast<IProjectMessenger*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_IsProjectBuilder(IProject* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectBuilder();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_AsProjectBuilder(IProject* self, IProjectBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectBuilder();
    *result = static_cast<IProjectBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_IsETL(IProject* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsETL();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_put_IsETL(IProject* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.put_IsETL(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_LoadUserList(IProject* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    bool value = object.LoadUserList();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_IsProjectWeb(IProject* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectWeb();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_AsProjectWeb(IProject* self, IProjectWeb** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectWeb();
    *result = static_cast<IProjectWeb*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_LanguageList(IProject* self, ILanguageList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_LanguageList();
    *result = static_cast<ILanguageList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_SaveLanguageList(IProject* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.SaveLanguageList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_I18nEntity(IProject* self, I18nType i18n, II18nEntity** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_I18nEntity(i18n);
    *result = static_cast<II18nEntity*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_get_Attributs(IProject* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attributs();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Project_SaveProperties(IProject* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBase&>(call.Object());
    object.LiveEngine();
    object.SaveProperties();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IProjectVtbl kProjectVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Project_Load,
    &Project_get_name,
    &Project_put_name,
    &Project_get_ConnectionList,
    &Project_get_DW,
    &Project_get_UserList,
    &Project_get_DistributedDirectoryList,
    &Project_get_KernfoldPath,
    &Project_put_KernfoldPath,
    &Project_Delete,
    &Project_get_NameAndKernfoldPath,
    &Project_get_IsProjectMessenger,
    &Project_get_AsProjectMessenger,
    &Project_get_IsProjectBuilder,
    &Project_get_AsProjectBuilder,
    &Project_get_IsETL,
    &Project_put_IsETL,
    &Project_LoadUserList,
    &Project_get_IsProjectWeb,
    &Project_get_AsProjectWeb,
    &Project_get_LanguageList,
    &Project_SaveLanguageList,
    &Project_get_I18nEntity,
    &Project_get_Attributs,
    &Project_SaveProperties,
};
const IID* const kProjectAnswered[] = {&IID_IProject};
const IID* const kProjectPassable[] = {&IID_IProject};
void* ProjectEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrProjet*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ApplicationBuilder_get_Version(IApplicationBuilder* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    std::string value = object.get_Version();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_ProjectList(IApplicationBuilder* self, IProjectList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    vantelo::automation::Ref value = object.get_ProjectList();
    *result = static_cast<IProjectList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_IsUsesExcel(IApplicationBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    bool value = object.get_IsUsesExcel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_put_IsUsesExcel(IApplicationBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    object.put_IsUsesExcel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_CurrentProject(IApplicationBuilder* self, IProjectBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    vantelo::automation::Ref value = object.get_CurrentProject();
    *result = static_cast<IProjectBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_put_CurrentProject(IApplicationBuilder* self, IProjectBuilder* value) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    object.put_CurrentProject(static_cast<TzrProjetBuilder*>(EngineOfArgument(value, IID_IProjectBuilder, "IProjectBuilder", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_Publisher(IApplicationBuilder* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    std::string value = object.get_Publisher();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_Preference(IApplicationBuilder* self, IPreferenceBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    vantelo::automation::Ref value = object.get_Preference();
    *result = static_cast<IPreferenceBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_get_IsExcelVisible(IApplicationBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    bool value = object.get_IsExcelVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationBuilder_put_IsExcelVisible(IApplicationBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationBuilderBase&>(call.Object());
    object.put_IsExcelVisible(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IApplicationBuilderVtbl kApplicationBuilderVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ApplicationBuilder_get_Version,
    &ApplicationBuilder_get_ProjectList,
    &ApplicationBuilder_get_IsUsesExcel,
    &ApplicationBuilder_put_IsUsesExcel,
    &ApplicationBuilder_get_CurrentProject,
    &ApplicationBuilder_put_CurrentProject,
    &ApplicationBuilder_get_Publisher,
    &ApplicationBuilder_get_Preference,
    &ApplicationBuilder_get_IsExcelVisible,
    &ApplicationBuilder_put_IsExcelVisible,
};
const IID* const kApplicationBuilderAnswered[] = {&IID_IApplicationBuilder};
const IID* const kApplicationBuilderPassable[] = {&IID_IApplicationBuilder};
void* ApplicationBuilderEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

HRESULT ProjectBuilder_Load(IProjectBuilder* self, VARIANT_BOOL WithSplash) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.Load(BoolOf(WithSplash));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_name(IProjectBuilder* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_put_name(IProjectBuilder* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_ConnectionList(IProjectBuilder* self, IConnectionList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConnectionList();
    *result = static_cast<IConnectionList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_DW(IProjectBuilder* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DW();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_UserList(IProjectBuilder* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_UserList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_DistributedDirectoryList(IProjectBuilder* self, IDistributedDirectoryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectoryList();
    *result = static_cast<IDistributedDirectoryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_KernfoldPath(IProjectBuilder* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_KernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_put_KernfoldPath(IProjectBuilder* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_KernfoldPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_Delete(IProjectBuilder* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_NameAndKernfoldPath(IProjectBuilder* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameAndKernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_IsProjectMessenger(IProjectBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectMessenger();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_AsProjectMessenger(IProjectBuilder* self, IProjectMessenger** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectMessenger();
    *result = static_cast<IProjectMessenger*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_IsProjectBuilder(IProjectBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectBuilder();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_AsProjectBuilder(IProjectBuilder* self, IProjectBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectBuilder();
    *result = static_cast<IProjectBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_IsETL(IProjectBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsETL();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_put_IsETL(IProjectBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsETL(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_LoadUserList(IProjectBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.LoadUserList();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_IsProjectWeb(IProjectBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectWeb();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_AsProjectWeb(IProjectBuilder* self, IProjectWeb** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectWeb();
    *result = static_cast<IProjectWeb*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_LanguageList(IProjectBuilder* self, ILanguageList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_LanguageList();
    *result = static_cast<ILanguageList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_SaveLanguageList(IProjectBuilder* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.SaveLanguageList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_I18nEntity(IProjectBuilder* self, I18nType i18n, II18nEntity** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_I18nEntity(i18n);
    *result = static_cast<II18nEntity*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_Attributs(IProjectBuilder* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attributs();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_SaveProperties(IProjectBuilder* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.SaveProperties();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_get_Report(IProjectBuilder* self, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Report();
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectBuilder_LoadWithUser(IProjectBuilder* self, VARIANT_BOOL WithSplash, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectBuilderBase&>(call.Object());
    object.LiveEngine();
    object.LoadWithUser(BoolOf(WithSplash), static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IProjectBuilderVtbl kProjectBuilderVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ProjectBuilder_Load,
    &ProjectBuilder_get_name,
    &ProjectBuilder_put_name,
    &ProjectBuilder_get_ConnectionList,
    &ProjectBuilder_get_DW,
    &ProjectBuilder_get_UserList,
    &ProjectBuilder_get_DistributedDirectoryList,
    &ProjectBuilder_get_KernfoldPath,
    &ProjectBuilder_put_KernfoldPath,
    &ProjectBuilder_Delete,
    &ProjectBuilder_get_NameAndKernfoldPath,
    &ProjectBuilder_get_IsProjectMessenger,
    &ProjectBuilder_get_AsProjectMessenger,
    &ProjectBuilder_get_IsProjectBuilder,
    &ProjectBuilder_get_AsProjectBuilder,
    &ProjectBuilder_get_IsETL,
    &ProjectBuilder_put_IsETL,
    &ProjectBuilder_LoadUserList,
    &ProjectBuilder_get_IsProjectWeb,
    &ProjectBuilder_get_AsProjectWeb,
    &ProjectBuilder_get_LanguageList,
    &ProjectBuilder_SaveLanguageList,
    &ProjectBuilder_get_I18nEntity,
    &ProjectBuilder_get_Attributs,
    &ProjectBuilder_SaveProperties,
    &ProjectBuilder_get_Report,
    &ProjectBuilder_LoadWithUser,
};
const IID* const kProjectBuilderAnswered[] = {&IID_IProjectBuilder, &IID_IProject};
const IID* const kProjectBuilderPassable[] = {&IID_IProjectBuilder, &IID_IProject};
void* ProjectBuilderEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrProjetBuilder*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrProjet*>(engine);
    default:
      return nullptr;
  }
}

HRESULT Report_get_DistributedDirectory(IReport* self, IDistributedDirectory** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectory();
    *result = static_cast<IDistributedDirectory*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_DistributedDirectory(IReport* self, IDistributedDirectory* value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_DistributedDirectory(static_cast<TzrDossierDiffuse*>(EngineOfArgument(value, IID_IDistributedDirectory, "IDistributedDirectory", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_Model(IReport* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Model();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_Model(IReport* self, IModel* value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Model(static_cast<TzrModele*>(EngineOfArgument(value, IID_IModel, "IModel", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_Type_(IReport* self, ReportType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    ReportType value = object.get_Type_();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_Type_(IReport* self, ReportType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Type_(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_FilterGroupWhere(IReport* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_FilterGroupHaving(IReport* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IndicatorAlignment(IReport* self, AlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    AlignmentType value = object.get_IndicatorAlignment();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IndicatorAlignment(IReport* self, AlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IndicatorAlignment(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_CellAlignment(IReport* self, AlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    AlignmentType value = object.get_CellAlignment();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_CellAlignment(IReport* self, AlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_CellAlignment(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsRowLabels(IReport* self, VARIANT* result) {
  if (result == nullptr) return E_POINTER;
  VtaVariantInit(result);
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    VARIANT value = object.get_IsRowLabels();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsRowLabels(IReport* self, VARIANT value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsRowLabels(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsColumnLabels(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsColumnLabels();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsColumnLabels(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsColumnLabels(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsIndicatorLabels(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIndicatorLabels();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsIndicatorLabels(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIndicatorLabels(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsListingLabels(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsListingLabels();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsListingLabels(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsListingLabels(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAutomaticFilter(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAutomaticFilter(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticFilter(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsZebraFormat(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsZebraFormat();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsZebraFormat(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsZebraFormat(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsRunWithChart(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsRunWithChart();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsRunWithChart(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsRunWithChart(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsWithoutdrawTotals(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsWithoutdrawTotals();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsWithoutdrawTotals(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsWithoutdrawTotals(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsTimestamp(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTimestamp();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsTimestamp(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTimestamp(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsResizeColumns(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsResizeColumns();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsResizeColumns(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsResizeColumns(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsMergeCells(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsMergeCells();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsMergeCells(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsMergeCells(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDrillUpRows(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDrillUpRows();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDrillUpRows(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDrillUpRows(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDrillUpColumns(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDrillUpColumns();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDrillUpColumns(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDrillUpColumns(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDistinct(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDistinct();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDistinct(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDistinct(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAssignFormat(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAssignFormat();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAssignFormat(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAssignFormat(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAssignDisplayFormat(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAssignDisplayFormat();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAssignDisplayFormat(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAssignDisplayFormat(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ChartTitle(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ChartTitle();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ChartTitle(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ChartTitle(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAreaOnEachField(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAreaOnEachField();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAreaOnEachField(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAreaOnEachField(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAreaWholeListing(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAreaWholeListing();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAreaWholeListing(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAreaWholeListing(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_AreaName(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AreaName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_AreaName(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_AreaName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsHypertextLinks(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsHypertextLinks();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsHypertextLinks(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsHypertextLinks(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayAllValue(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayAllValue();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayAllValue(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayAllValue(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAutomaticDisplayFilterValues(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticDisplayFilterValues();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAutomaticDisplayFilterValues(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticDisplayFilterValues(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsEmptyReport(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsEmptyReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsEmptyReport(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsEmptyReport(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAddDeleteRows(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAddDeleteRows();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAddDeleteRows(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAddDeleteRows(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAddDeleteColumns(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAddDeleteColumns();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAddDeleteColumns(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAddDeleteColumns(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_LoadFromFile(IReport* self, BSTR aFile) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.LoadFromFile(TextOf(aFile));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_SaveToFile(IReport* self, BSTR aFile) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.SaveToFile(TextOf(aFile));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_RowFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_RowFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ColumnFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ColumnFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IndicatorFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_IndicatorFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ListingFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ListingFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_CellFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CellFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_BreakingFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_BreakingFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddRowField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddRowField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddColumnField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddColumnField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddIndicatorField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddIndicatorField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddListingField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddListingField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddCellField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddCellField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_AddBreakingField(IReport* self, IFieldBI* SourceField, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddBreakingField(static_cast<TzrChampBI*>(EngineOfArgument(SourceField, IID_IFieldBI, "IFieldBI", "SourceField", false)));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_HasReportSelected(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_HasReportSelected();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_Load(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.Load();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_Execute(IReport* self, VARIANT_BOOL IsDisplayStandBy) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.Execute(BoolOf(IsDisplayStandBy));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_CellFormat(IReport* self, CellDispositionType CellDisposition, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CellFormat(CellDisposition);
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_CreateReport(IReport* self, IBreakingCellArray** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.CreateReport();
    *result = static_cast<IBreakingCellArray*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ChartType(IReport* self, ChartType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    ChartType value = object.get_ChartType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ChartType(IReport* self, ChartType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ChartType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ChartSubType(IReport* self, ChartSubType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    ChartSubType value = object.get_ChartSubType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ChartSubType(IReport* self, ChartSubType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ChartSubType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsChart3D(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsChart3D();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsChart3D(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsChart3D(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_SQLText(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsMaster(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsMaster();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsMaster(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsMaster(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDetail(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDetail();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDetail(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDetail(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_DetailSheetList(IReport* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DetailSheetList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_Connect(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.Connect();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_Disconnect(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.Disconnect();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsConnected(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConnected();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_DefaultConditionValue(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DefaultConditionValue();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_DefaultConditionValue(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_DefaultConditionValue(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_RowPosition(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_RowPosition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_RowPosition(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RowPosition(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ColumnPosition(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_ColumnPosition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ColumnPosition(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ColumnPosition(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_name(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_SelectedValues(IReport* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SelectedValues();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ConditionFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConditionFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_GetRecordList(IReport* self, IRecordList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.GetRecordList();
    *result = static_cast<IRecordList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_GetValueFromWorkbook(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.GetValueFromWorkbook();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_HorizontalAlignement(IReport* self, HorizontalAlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    HorizontalAlignmentType value = object.get_HorizontalAlignement();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_HorizontalAlignement(IReport* self, HorizontalAlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_HorizontalAlignement(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_VerticalAlignement(IReport* self, VerticalAlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    VerticalAlignmentType value = object.get_VerticalAlignement();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_VerticalAlignement(IReport* self, VerticalAlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_VerticalAlignement(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_Title(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Title();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_Title(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Title(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_BreakingFilterDisposition(IReport* self, BreakingFilterDispositionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    BreakingFilterDispositionType value = object.get_BreakingFilterDisposition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_BreakingFilterDisposition(IReport* self, BreakingFilterDispositionType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_BreakingFilterDisposition(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_GetFilterBreakingAlertTab(IReport* self, ICellArray* Tab, ICellArray** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.GetFilterBreakingAlertTab(static_cast<TzrTableauSimple*>(EngineOfArgument(Tab, IID_ICellArray, "ICellArray", "Tab", false)));
    *result = static_cast<ICellArray*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDetailOf(IReport* self, IReport* master, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDetailOf(static_cast<TzrReport*>(EngineOfArgument(master, IID_IReport, "IReport", "master", true)));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_ZoomMasterDetail(IReport* self, IRecord_* record) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.ZoomMasterDetail(static_cast<TzrEnregistrement*>(EngineOfArgument(record, IID_IRecord_, "IRecord_", "record", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_NewRecord(IReport* self, BSTR commaText, IRecord_** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.NewRecord(TextOf(commaText));
    *result = static_cast<IRecord_*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_LoadError(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LoadError();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsAnimatedChart(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAnimatedChart();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsAnimatedChart(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAnimatedChart(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayValueChart(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayValueChart();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayValueChart(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayValueChart(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_LabelValueMin(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LabelValueMin();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_LabelValueMin(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_LabelValueMin(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_LabelValueMax(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LabelValueMax();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_LabelValueMax(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_LabelValueMax(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_BackChartColor(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_BackChartColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_BackChartColor(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_BackChartColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_BackChartColorHTML(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_BackChartColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsLegend(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLegend();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsLegend(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLegend(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_LegendPosition(IReport* self, LegendPositionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    LegendPositionType value = object.get_LegendPosition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_LegendPosition(IReport* self, LegendPositionType value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_LegendPosition(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayAbscissaLabel(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayAbscissaLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayAbscissaLabel(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayAbscissaLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayOrdinateLabel(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayOrdinateLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayOrdinateLabel(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayOrdinateLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_CountDisplayAbscissaValue(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountDisplayAbscissaValue();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_CountDisplayAbscissaValue(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_CountDisplayAbscissaValue(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ThresholdColorFieldList(IReport* self, IFieldReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ThresholdColorFieldList();
    *result = static_cast<IFieldReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ChartWidth(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_ChartWidth();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ChartWidth(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ChartWidth(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ChartHeight(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_ChartHeight();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ChartHeight(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ChartHeight(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_DefaultDisplayValue(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DefaultDisplayValue();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ListHeight(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_ListHeight();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ListHeight(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ListHeight(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsTitleEmpty(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTitleEmpty();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayLegendLabel(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayLegendLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayLegendLabel(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayLegendLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayAll(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayAll();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsDisplayAll(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayAll(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_GetTimestamp(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.GetTimestamp();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_IsUseCondition(IReport* self, BSTR nameCondition, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.IsUseCondition(TextOf(nameCondition));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_Rank(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Rank();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ValueMinOrdinate(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ValueMinOrdinate();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ValueMinOrdinate(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ValueMinOrdinate(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ValueMaxOrdinate(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ValueMaxOrdinate();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_ValueMaxOrdinate(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ValueMaxOrdinate(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsWithTrend(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsWithTrend();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsWithTrend(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsWithTrend(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_TrendValue(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_TrendValue();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_TrendValue(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TrendValue(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_TrendLabel(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_TrendLabel();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_TrendLabel(IReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TrendLabel(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_TrendColor(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_TrendColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_TrendColor(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TrendColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_TrendColorHTML(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_TrendColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_CreateReportAsync(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.CreateReportAsync();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsCreateReportAsyncBusy(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    bool value = object.get_IsCreateReportAsyncBusy();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ResultCreateReportAsync(IReport* self, IBreakingCellArray** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ResultCreateReportAsync();
    *result = static_cast<IBreakingCellArray*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsFieldAreaConditionVisible(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldAreaConditionVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsFieldAreaConditionVisible(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFieldAreaConditionVisible(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsDisplayUpdateButton(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayUpdateButton();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsCreateReportAsyncError(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    bool value = object.get_IsCreateReportAsyncError();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_CreateReportAsyncErrorMessage(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    std::string value = object.get_CreateReportAsyncErrorMessage();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_GetRecordListAsync(IReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.GetRecordListAsync();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsGetRecordListAsyncBusy(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    bool value = object.get_IsGetRecordListAsyncBusy();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsGetRecordListAsyncError(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    bool value = object.get_IsGetRecordListAsyncError();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_GetRecordListAsyncErrorMessage(IReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    std::string value = object.get_GetRecordListAsyncErrorMessage();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_ResultGetRecordListAsync(IReport* self, IRecordList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ResultGetRecordListAsync();
    *result = static_cast<IRecordList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_Margin(IReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Margin();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_Margin(IReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Margin(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsMultiReport(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsMultiReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_SubReportList(IReport* self, IReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SubReportList();
    *result = static_cast<IReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_get_IsResizeRows(IReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsResizeRows();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Report_put_IsResizeRows(IReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsResizeRows(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IReportVtbl kReportVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Report_get_DistributedDirectory,
    &Report_put_DistributedDirectory,
    &Report_get_Model,
    &Report_put_Model,
    &Report_get_Type_,
    &Report_put_Type_,
    &Report_get_FilterGroupWhere,
    &Report_get_FilterGroupHaving,
    &Report_get_IndicatorAlignment,
    &Report_put_IndicatorAlignment,
    &Report_get_CellAlignment,
    &Report_put_CellAlignment,
    &Report_get_IsRowLabels,
    &Report_put_IsRowLabels,
    &Report_get_IsColumnLabels,
    &Report_put_IsColumnLabels,
    &Report_get_IsIndicatorLabels,
    &Report_put_IsIndicatorLabels,
    &Report_get_IsListingLabels,
    &Report_put_IsListingLabels,
    &Report_get_IsAutomaticFilter,
    &Report_put_IsAutomaticFilter,
    &Report_get_IsZebraFormat,
    &Report_put_IsZebraFormat,
    &Report_get_IsRunWithChart,
    &Report_put_IsRunWithChart,
    &Report_get_IsWithoutdrawTotals,
    &Report_put_IsWithoutdrawTotals,
    &Report_get_IsTimestamp,
    &Report_put_IsTimestamp,
    &Report_get_IsResizeColumns,
    &Report_put_IsResizeColumns,
    &Report_get_IsMergeCells,
    &Report_put_IsMergeCells,
    &Report_get_IsDrillUpRows,
    &Report_put_IsDrillUpRows,
    &Report_get_IsDrillUpColumns,
    &Report_put_IsDrillUpColumns,
    &Report_get_IsDistinct,
    &Report_put_IsDistinct,
    &Report_get_IsAssignFormat,
    &Report_put_IsAssignFormat,
    &Report_get_IsAssignDisplayFormat,
    &Report_put_IsAssignDisplayFormat,
    &Report_get_ChartTitle,
    &Report_put_ChartTitle,
    &Report_get_IsAreaOnEachField,
    &Report_put_IsAreaOnEachField,
    &Report_get_IsAreaWholeListing,
    &Report_put_IsAreaWholeListing,
    &Report_get_AreaName,
    &Report_put_AreaName,
    &Report_get_IsHypertextLinks,
    &Report_put_IsHypertextLinks,
    &Report_get_IsDisplayAllValue,
    &Report_put_IsDisplayAllValue,
    &Report_get_IsAutomaticDisplayFilterValues,
    &Report_put_IsAutomaticDisplayFilterValues,
    &Report_get_IsEmptyReport,
    &Report_put_IsEmptyReport,
    &Report_get_IsAddDeleteRows,
    &Report_put_IsAddDeleteRows,
    &Report_get_IsAddDeleteColumns,
    &Report_put_IsAddDeleteColumns,
    &Report_LoadFromFile,
    &Report_SaveToFile,
    &Report_get_RowFieldList,
    &Report_get_ColumnFieldList,
    &Report_get_IndicatorFieldList,
    &Report_get_ListingFieldList,
    &Report_get_CellFieldList,
    &Report_get_BreakingFieldList,
    &Report_AddRowField,
    &Report_AddColumnField,
    &Report_AddIndicatorField,
    &Report_AddListingField,
    &Report_AddCellField,
    &Report_AddBreakingField,
    &Report_get_HasReportSelected,
    &Report_Load,
    &Report_Execute,
    &Report_get_CellFormat,
    &Report_CreateReport,
    &Report_get_ChartType,
    &Report_put_ChartType,
    &Report_get_ChartSubType,
    &Report_put_ChartSubType,
    &Report_get_IsChart3D,
    &Report_put_IsChart3D,
    &Report_get_SQLText,
    &Report_get_IsMaster,
    &Report_put_IsMaster,
    &Report_get_IsDetail,
    &Report_put_IsDetail,
    &Report_get_DetailSheetList,
    &Report_Connect,
    &Report_Disconnect,
    &Report_get_IsConnected,
    &Report_get_DefaultConditionValue,
    &Report_put_DefaultConditionValue,
    &Report_get_RowPosition,
    &Report_put_RowPosition,
    &Report_get_ColumnPosition,
    &Report_put_ColumnPosition,
    &Report_get_name,
    &Report_get_SelectedValues,
    &Report_get_ConditionFieldList,
    &Report_GetRecordList,
    &Report_GetValueFromWorkbook,
    &Report_get_HorizontalAlignement,
    &Report_put_HorizontalAlignement,
    &Report_get_VerticalAlignement,
    &Report_put_VerticalAlignement,
    &Report_get_Title,
    &Report_put_Title,
    &Report_get_BreakingFilterDisposition,
    &Report_put_BreakingFilterDisposition,
    &Report_GetFilterBreakingAlertTab,
    &Report_get_IsDetailOf,
    &Report_ZoomMasterDetail,
    &Report_NewRecord,
    &Report_get_LoadError,
    &Report_get_IsAnimatedChart,
    &Report_put_IsAnimatedChart,
    &Report_get_IsDisplayValueChart,
    &Report_put_IsDisplayValueChart,
    &Report_get_LabelValueMin,
    &Report_put_LabelValueMin,
    &Report_get_LabelValueMax,
    &Report_put_LabelValueMax,
    &Report_get_BackChartColor,
    &Report_put_BackChartColor,
    &Report_get_BackChartColorHTML,
    &Report_get_IsLegend,
    &Report_put_IsLegend,
    &Report_get_LegendPosition,
    &Report_put_LegendPosition,
    &Report_get_IsDisplayAbscissaLabel,
    &Report_put_IsDisplayAbscissaLabel,
    &Report_get_IsDisplayOrdinateLabel,
    &Report_put_IsDisplayOrdinateLabel,
    &Report_get_CountDisplayAbscissaValue,
    &Report_put_CountDisplayAbscissaValue,
    &Report_get_ThresholdColorFieldList,
    &Report_get_ChartWidth,
    &Report_put_ChartWidth,
    &Report_get_ChartHeight,
    &Report_put_ChartHeight,
    &Report_get_DefaultDisplayValue,
    &Report_get_ListHeight,
    &Report_put_ListHeight,
    &Report_get_IsTitleEmpty,
    &Report_get_IsDisplayLegendLabel,
    &Report_put_IsDisplayLegendLabel,
    &Report_get_IsDisplayAll,
    &Report_put_IsDisplayAll,
    &Report_GetTimestamp,
    &Report_IsUseCondition,
    &Report_get_Rank,
    &Report_get_ValueMinOrdinate,
    &Report_put_ValueMinOrdinate,
    &Report_get_ValueMaxOrdinate,
    &Report_put_ValueMaxOrdinate,
    &Report_get_IsWithTrend,
    &Report_put_IsWithTrend,
    &Report_get_TrendValue,
    &Report_put_TrendValue,
    &Report_get_TrendLabel,
    &Report_put_TrendLabel,
    &Report_get_TrendColor,
    &Report_put_TrendColor,
    &Report_get_TrendColorHTML,
    &Report_CreateReportAsync,
    &Report_get_IsCreateReportAsyncBusy,
    &Report_get_ResultCreateReportAsync,
    &Report_get_IsFieldAreaConditionVisible,
    &Report_put_IsFieldAreaConditionVisible,
    &Report_get_IsDisplayUpdateButton,
    &Report_get_IsCreateReportAsyncError,
    &Report_get_CreateReportAsyncErrorMessage,
    &Report_GetRecordListAsync,
    &Report_get_IsGetRecordListAsyncBusy,
    &Report_get_IsGetRecordListAsyncError,
    &Report_get_GetRecordListAsyncErrorMessage,
    &Report_get_ResultGetRecordListAsync,
    &Report_get_Margin,
    &Report_put_Margin,
    &Report_get_IsMultiReport,
    &Report_get_SubReportList,
    &Report_get_IsResizeRows,
    &Report_put_IsResizeRows,
};
const IID* const kReportAnswered[] = {&IID_IReport};
const IID* const kReportPassable[] = {&IID_IReport};
void* ReportEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrReport*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FieldReport_get_name(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_name(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_FieldType(IFieldReport* self, FieldType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    FieldType value = object.get_FieldType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_FieldType(IFieldReport* self, FieldType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_FieldType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Size(IFieldReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Size();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Size(IFieldReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Size(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_SQLName(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_SQLName(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_SourceTable(IFieldReport* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_ValueList(IFieldReport* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ValueList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_RefreshValueList(IFieldReport* self, BSTR* errorMessage, VARIANT_BOOL* result) {
  if (errorMessage == nullptr || result == nullptr) return E_POINTER;
  *errorMessage = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string out_errorMessage{};
    bool value = object.RefreshValueList(out_errorMessage);
    *errorMessage = NewBstr(out_errorMessage);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_Delete(IFieldReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_SourceModel(IFieldReport* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_AliasSQL(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AliasSQL();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsFieldConso(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldConso();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_AsFieldConso(IFieldReport* self, IFieldConso** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFieldConso();
    *result = static_cast<IFieldConso*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Formula(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Formula();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Formula(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Formula(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Aggregation(IFieldReport* self, AggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    AggregationType value = object.get_Aggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Aggregation(IFieldReport* self, AggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Aggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Sort(IFieldReport* self, SortType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    SortType value = object.get_Sort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Sort(IFieldReport* self, SortType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Sort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsIndex(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIndex();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsIndex(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIndex(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsVisible(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsVisible(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsVisible(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsSQLNameCustomized(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLNameCustomized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsSQLNameCustomized(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLNameCustomized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_parentGroup(IFieldReport* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_parentGroup();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_parentGroup(IFieldReport* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_parentGroup(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsCalculatedByDB(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCalculatedByDB();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsCalculatedByDB(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCalculatedByDB(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Qualification(IFieldReport* self, QualificationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    QualificationType value = object.get_Qualification();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Qualification(IFieldReport* self, QualificationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Qualification(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsGroup(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_AsField(IFieldReport* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Description(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Description(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_SourceField(IFieldReport* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_GetSourceFieldList(IFieldReport* self, IFieldList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.GetSourceFieldList();
    *result = static_cast<IFieldList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_FormulaAggregation(IFieldReport* self, FormulaAggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    FormulaAggregationType value = object.get_FormulaAggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_FormulaAggregation(IFieldReport* self, FormulaAggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_FormulaAggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsTotalCalculatedFromFormula(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTotalCalculatedFromFormula();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsTotalCalculatedFromFormula(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTotalCalculatedFromFormula(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_NumberFormat(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NumberFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_NumberFormat(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_NumberFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_DisplayFormat(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DisplayFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_DisplayFormat(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_DisplayFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Translation(IFieldReport* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Translation(IFieldReport* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsPrimaryKey(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPrimaryKey();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsPrimaryKey(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPrimaryKey(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsChecked(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsChecked();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsChecked(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsChecked(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsFixDisplayOccurrenceWithoutValue(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFixDisplayOccurrenceWithoutValue();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsFixDisplayOccurrenceWithoutValue(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFixDisplayOccurrenceWithoutValue(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsCalculated(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCalculated();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsSymbol(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSymbol();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsSymbol(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSymbol(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsDisplayBreaking(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayBreaking();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsDisplayBreaking(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayBreaking(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsHideFirstElement(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsHideFirstElement();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsHideFirstElement(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsHideFirstElement(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsCalculatedBySpreadsheet(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCalculatedBySpreadsheet();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsCalculatedBySpreadsheet(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCalculatedBySpreadsheet(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Function_(IFieldReport* self, FieldReportFunctionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    FieldReportFunctionType value = object.get_Function_();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Breaking(IFieldReport* self, BreakingType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    BreakingType value = object.get_Breaking();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Breaking(IFieldReport* self, BreakingType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Breaking(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_TotalPosition(IFieldReport* self, TotalPositionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    TotalPositionType value = object.get_TotalPosition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_TotalPosition(IFieldReport* self, TotalPositionType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TotalPosition(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Coefficient(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Coefficient();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Coefficient(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Coefficient(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_CellFormat(IFieldReport* self, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CellFormat();
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsRanking(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsRanking();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsRanking(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsRanking(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_RankingIndicator(IFieldReport* self, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_RankingIndicator();
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_RankingIndicator(IFieldReport* self, IFieldReport* value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RankingIndicator(static_cast<TzrChampReport*>(EngineOfArgument(value, IID_IFieldReport, "IFieldReport", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_RankingSort(IFieldReport* self, SortType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    SortType value = object.get_RankingSort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_RankingSort(IFieldReport* self, SortType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RankingSort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_RankingType(IFieldReport* self, RankingType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    RankingType value = object.get_RankingType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_RankingType(IFieldReport* self, RankingType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RankingType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_RankingValue(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RankingValue();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_RankingValue(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RankingValue(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsRankingOtherGroup(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsRankingOtherGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsRankingOtherGroup(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsRankingOtherGroup(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_RankingOtherGroupLabel(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RankingOtherGroupLabel();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_RankingOtherGroupLabel(IFieldReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_RankingOtherGroupLabel(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Alert1(IFieldReport* self, IAlert** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Alert1();
    *result = static_cast<IAlert*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Alert2(IFieldReport* self, IAlert** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Alert2();
    *result = static_cast<IAlert*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Alert3(IFieldReport* self, IAlert** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Alert3();
    *result = static_cast<IAlert*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsAlertActive(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlertActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsAlertOnTotal(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlertOnTotal();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsAlertOnTotal(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAlertOnTotal(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsFormatOnTotal(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFormatOnTotal();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsFormatOnTotal(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFormatOnTotal(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_ThresholdColor(IFieldReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_ThresholdColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_ThresholdColor(IFieldReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_ThresholdColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_ThresholdColorHTML(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ThresholdColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsDrillUpDown(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDrillUpDown();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsDrillUpDown(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDrillUpDown(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_UniqueID(IFieldReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_UniqueID();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsDisplayZero(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayZero();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_IsDisplayZero(IFieldReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayZero(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsCellFormatActive(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellFormatActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsAlert1Active(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert1Active();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsAlert2Active(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert2Active();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_IsAlert3Active(IFieldReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert3Active();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_FormatAlert1(IFieldReport* self, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FormatAlert1();
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_FormatAlert2(IFieldReport* self, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FormatAlert2();
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_FormatAlert3(IFieldReport* self, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FormatAlert3();
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Width(IFieldReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Width();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Width(IFieldReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Width(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_Height(IFieldReport* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Height();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_put_Height(IFieldReport* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Height(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReport_get_TransfoWizard(IFieldReport* self, ITransfoWizard** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TransfoWizard();
    *result = static_cast<ITransfoWizard*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldReportVtbl kFieldReportVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldReport_get_name,
    &FieldReport_put_name,
    &FieldReport_get_FieldType,
    &FieldReport_put_FieldType,
    &FieldReport_get_Size,
    &FieldReport_put_Size,
    &FieldReport_get_SQLName,
    &FieldReport_put_SQLName,
    &FieldReport_get_SourceTable,
    &FieldReport_get_ValueList,
    &FieldReport_RefreshValueList,
    &FieldReport_Delete,
    &FieldReport_get_SourceModel,
    &FieldReport_get_AliasSQL,
    &FieldReport_get_IsFieldConso,
    &FieldReport_get_AsFieldConso,
    &FieldReport_get_Formula,
    &FieldReport_put_Formula,
    &FieldReport_get_Aggregation,
    &FieldReport_put_Aggregation,
    &FieldReport_get_Sort,
    &FieldReport_put_Sort,
    &FieldReport_get_IsIndex,
    &FieldReport_put_IsIndex,
    &FieldReport_get_IsVisible,
    &FieldReport_put_IsVisible,
    &FieldReport_get_IsSQLNameCustomized,
    &FieldReport_put_IsSQLNameCustomized,
    &FieldReport_get_parentGroup,
    &FieldReport_put_parentGroup,
    &FieldReport_get_IsCalculatedByDB,
    &FieldReport_put_IsCalculatedByDB,
    &FieldReport_get_Qualification,
    &FieldReport_put_Qualification,
    &FieldReport_get_IsGroup,
    &FieldReport_get_AsField,
    &FieldReport_get_Description,
    &FieldReport_put_Description,
    &FieldReport_get_SourceField,
    &FieldReport_GetSourceFieldList,
    &FieldReport_get_FormulaAggregation,
    &FieldReport_put_FormulaAggregation,
    &FieldReport_get_IsTotalCalculatedFromFormula,
    &FieldReport_put_IsTotalCalculatedFromFormula,
    &FieldReport_get_NumberFormat,
    &FieldReport_put_NumberFormat,
    &FieldReport_get_DisplayFormat,
    &FieldReport_put_DisplayFormat,
    &FieldReport_get_Translation,
    &FieldReport_put_Translation,
    &FieldReport_get_IsPrimaryKey,
    &FieldReport_put_IsPrimaryKey,
    &FieldReport_get_IsChecked,
    &FieldReport_put_IsChecked,
    &FieldReport_get_IsFixDisplayOccurrenceWithoutValue,
    &FieldReport_put_IsFixDisplayOccurrenceWithoutValue,
    &FieldReport_get_IsCalculated,
    &FieldReport_get_IsSymbol,
    &FieldReport_put_IsSymbol,
    &FieldReport_get_IsDisplayBreaking,
    &FieldReport_put_IsDisplayBreaking,
    &FieldReport_get_IsHideFirstElement,
    &FieldReport_put_IsHideFirstElement,
    &FieldReport_get_IsCalculatedBySpreadsheet,
    &FieldReport_put_IsCalculatedBySpreadsheet,
    &FieldReport_get_Function_,
    &FieldReport_get_Breaking,
    &FieldReport_put_Breaking,
    &FieldReport_get_TotalPosition,
    &FieldReport_put_TotalPosition,
    &FieldReport_get_Coefficient,
    &FieldReport_put_Coefficient,
    &FieldReport_get_CellFormat,
    &FieldReport_get_IsRanking,
    &FieldReport_put_IsRanking,
    &FieldReport_get_RankingIndicator,
    &FieldReport_put_RankingIndicator,
    &FieldReport_get_RankingSort,
    &FieldReport_put_RankingSort,
    &FieldReport_get_RankingType,
    &FieldReport_put_RankingType,
    &FieldReport_get_RankingValue,
    &FieldReport_put_RankingValue,
    &FieldReport_get_IsRankingOtherGroup,
    &FieldReport_put_IsRankingOtherGroup,
    &FieldReport_get_RankingOtherGroupLabel,
    &FieldReport_put_RankingOtherGroupLabel,
    &FieldReport_get_Alert1,
    &FieldReport_get_Alert2,
    &FieldReport_get_Alert3,
    &FieldReport_get_IsAlertActive,
    &FieldReport_get_IsAlertOnTotal,
    &FieldReport_put_IsAlertOnTotal,
    &FieldReport_get_IsFormatOnTotal,
    &FieldReport_put_IsFormatOnTotal,
    &FieldReport_get_ThresholdColor,
    &FieldReport_put_ThresholdColor,
    &FieldReport_get_ThresholdColorHTML,
    &FieldReport_get_IsDrillUpDown,
    &FieldReport_put_IsDrillUpDown,
    &FieldReport_get_UniqueID,
    &FieldReport_get_IsDisplayZero,
    &FieldReport_put_IsDisplayZero,
    &FieldReport_get_IsCellFormatActive,
    &FieldReport_get_IsAlert1Active,
    &FieldReport_get_IsAlert2Active,
    &FieldReport_get_IsAlert3Active,
    &FieldReport_get_FormatAlert1,
    &FieldReport_get_FormatAlert2,
    &FieldReport_get_FormatAlert3,
    &FieldReport_get_Width,
    &FieldReport_put_Width,
    &FieldReport_get_Height,
    &FieldReport_put_Height,
    &FieldReport_get_TransfoWizard,
};
const IID* const kFieldReportAnswered[] = {&IID_IFieldReport, &IID_IField};
const IID* const kFieldReportPassable[] = {&IID_IFieldReport, &IID_IFieldBI, &IID_IField};
void* FieldReportEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampReport*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrChampBI*>(engine);
    case 2:
      return static_cast<TzrChamp*>(engine);
    default:
      return nullptr;
  }
}

HRESULT FieldReportList_get_Count(IFieldReportList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_ByIndex(IFieldReportList* self, int32_t index, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_ByName(IFieldReportList* self, BSTR name, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_BySQLName(IFieldReportList* self, BSTR SQLName, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_BySQLName(TextOf(SQLName));
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_ConditionByFonction(IFieldReportList* self, FieldReportFunctionType fonction, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConditionByFonction(fonction);
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_CountCheckedVisible(IFieldReportList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountCheckedVisible();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldReportList_get_CheckedVisibleByIndex(IFieldReportList* self, int32_t index, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CheckedVisibleByIndex(index);
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldReportListVtbl kFieldReportListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldReportList_get_Count,
    &FieldReportList_get_ByIndex,
    &FieldReportList_get_ByName,
    &FieldReportList_get_BySQLName,
    &FieldReportList_get_ConditionByFonction,
    &FieldReportList_get_CountCheckedVisible,
    &FieldReportList_get_CheckedVisibleByIndex,
};
const IID* const kFieldReportListAnswered[] = {&IID_IFieldReportList};
const IID* const kFieldReportListPassable[] = {&IID_IFieldReportList};
void* FieldReportListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampReportList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT CellFormat_get_IsActive(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsActive(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsActive(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_HorizontalAlignment(ICellFormat* self, HorizontalAlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    HorizontalAlignmentType value = object.get_HorizontalAlignment();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_HorizontalAlignment(ICellFormat* self, HorizontalAlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_HorizontalAlignment(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_VerticalAlignment(ICellFormat* self, VerticalAlignmentType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    VerticalAlignmentType value = object.get_VerticalAlignment();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_VerticalAlignment(ICellFormat* self, VerticalAlignmentType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_VerticalAlignment(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsAutomaticNewLine(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticNewLine();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsAutomaticNewLine(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticNewLine(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_Orientation(ICellFormat* self, OrientationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    OrientationType value = object.get_Orientation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_Orientation(ICellFormat* self, OrientationType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_Orientation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_Degrees(ICellFormat* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Degrees();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_Degrees(ICellFormat* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_Degrees(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_FontName(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FontName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_FontName(ICellFormat* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_FontName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsItalic(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsItalic();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsItalic(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsItalic(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsBold(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsBold();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsBold(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsBold(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsUnderline(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsUnderline();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsUnderline(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsUnderline(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsStrikeOut(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsStrikeOut();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsStrikeOut(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsStrikeOut(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_FontSize(ICellFormat* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FontSize();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_FontSize(ICellFormat* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_FontSize(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_BackColor(ICellFormat* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_BackColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_BackColor(ICellFormat* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_BackColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_NatifFormat(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NatifFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_NatifFormat(ICellFormat* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_NatifFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_LocalFormat(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LocalFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_IsActiveBorder(ICellFormat* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsActiveBorder();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_IsActiveBorder(ICellFormat* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_IsActiveBorder(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_TopBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_TopBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_TopBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_TopBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_BottomBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_BottomBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_BottomBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_BottomBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_LeftBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_LeftBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_LeftBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_LeftBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_RightBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_RightBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_RightBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_RightBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_InnerVerticalBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_InnerVerticalBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_InnerVerticalBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_InnerVerticalBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_InnerHorizontalBorder(ICellFormat* self, BorderWeightType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    BorderWeightType value = object.get_InnerHorizontalBorder();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_InnerHorizontalBorder(ICellFormat* self, BorderWeightType value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_InnerHorizontalBorder(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_FontColor(ICellFormat* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FontColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_FontColor(ICellFormat* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_FontColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_BackColorHTML(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_BackColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_FontColorHTML(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FontColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_BorderColor(ICellFormat* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_BorderColor();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_put_BorderColor(ICellFormat* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    object.put_BorderColor(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellFormat_get_BorderColorHTML(ICellFormat* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellFormatBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_BorderColorHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ICellFormatVtbl kCellFormatVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &CellFormat_get_IsActive,
    &CellFormat_put_IsActive,
    &CellFormat_get_HorizontalAlignment,
    &CellFormat_put_HorizontalAlignment,
    &CellFormat_get_VerticalAlignment,
    &CellFormat_put_VerticalAlignment,
    &CellFormat_get_IsAutomaticNewLine,
    &CellFormat_put_IsAutomaticNewLine,
    &CellFormat_get_Orientation,
    &CellFormat_put_Orientation,
    &CellFormat_get_Degrees,
    &CellFormat_put_Degrees,
    &CellFormat_get_FontName,
    &CellFormat_put_FontName,
    &CellFormat_get_IsItalic,
    &CellFormat_put_IsItalic,
    &CellFormat_get_IsBold,
    &CellFormat_put_IsBold,
    &CellFormat_get_IsUnderline,
    &CellFormat_put_IsUnderline,
    &CellFormat_get_IsStrikeOut,
    &CellFormat_put_IsStrikeOut,
    &CellFormat_get_FontSize,
    &CellFormat_put_FontSize,
    &CellFormat_get_BackColor,
    &CellFormat_put_BackColor,
    &CellFormat_get_NatifFormat,
    &CellFormat_put_NatifFormat,
    &CellFormat_get_LocalFormat,
    &CellFormat_get_IsActiveBorder,
    &CellFormat_put_IsActiveBorder,
    &CellFormat_get_TopBorder,
    &CellFormat_put_TopBorder,
    &CellFormat_get_BottomBorder,
    &CellFormat_put_BottomBorder,
    &CellFormat_get_LeftBorder,
    &CellFormat_put_LeftBorder,
    &CellFormat_get_RightBorder,
    &CellFormat_put_RightBorder,
    &CellFormat_get_InnerVerticalBorder,
    &CellFormat_put_InnerVerticalBorder,
    &CellFormat_get_InnerHorizontalBorder,
    &CellFormat_put_InnerHorizontalBorder,
    &CellFormat_get_FontColor,
    &CellFormat_put_FontColor,
    &CellFormat_get_BackColorHTML,
    &CellFormat_get_FontColorHTML,
    &CellFormat_get_BorderColor,
    &CellFormat_put_BorderColor,
    &CellFormat_get_BorderColorHTML,
};
const IID* const kCellFormatAnswered[] = {&IID_ICellFormat};
const IID* const kCellFormatPassable[] = {&IID_ICellFormat};
void* CellFormatEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFormatCellule*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Cell_get_Value(ICell* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_Disposition(ICell* self, CellDispositionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    CellDispositionType value = object.get_Disposition();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_RecordValue(ICell* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RecordValue(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_Field(ICell* self, IFieldReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field();
    *result = static_cast<IFieldReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_IsAlert1Enabled(ICell* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert1Enabled();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_IsAlert2Enabled(ICell* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert2Enabled();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_IsAlert3Enabled(ICell* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlert3Enabled();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_record(ICell* self, IRecord_** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_record();
    *result = static_cast<IRecord_*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Cell_get_FieldUniqueID(ICell* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FieldUniqueID();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ICellVtbl kCellVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Cell_get_Value,
    &Cell_get_Disposition,
    &Cell_get_RecordValue,
    &Cell_get_Field,
    &Cell_get_IsAlert1Enabled,
    &Cell_get_IsAlert2Enabled,
    &Cell_get_IsAlert3Enabled,
    &Cell_get_record,
    &Cell_get_FieldUniqueID,
};
const IID* const kCellAnswered[] = {&IID_ICell};
const IID* const kCellPassable[] = {&IID_ICell};
void* CellEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrCellule*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT CellArray_get_Cell(ICellArray* self, int32_t Row, int32_t Column, ICell** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Cell(Row, Column);
    *result = static_cast<ICell*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CountRow(ICellArray* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountRow();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CountColumn(ICellArray* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountColumn();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CountBreaking(ICellArray* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountBreaking();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_BreakingValue(ICellArray* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_BreakingValue(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_MergeList(ICellArray* self, IMergeList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_MergeList();
    *result = static_cast<IMergeList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_IsCellNull(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellNull(Row, Column);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellDisposition(ICellArray* self, int32_t Row, int32_t Column, CellDispositionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    CellDispositionType value = object.get_CellDisposition(Row, Column);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellRecord(ICellArray* self, int32_t Row, int32_t Column, IRecord_** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CellRecord(Row, Column);
    *result = static_cast<IRecord_*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellValue(ICellArray* self, int32_t Row, int32_t Column, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_CellValue(Row, Column);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellFieldUniqueID(ICellArray* self, int32_t Row, int32_t Column, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_CellFieldUniqueID(Row, Column);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_IsCellAlert1Enabled(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellAlert1Enabled(Row, Column);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_IsCellAlert2Enabled(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellAlert2Enabled(Row, Column);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_IsCellAlert3Enabled(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellAlert3Enabled(Row, Column);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_IsCellRecordNull(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCellRecordNull(Row, Column);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellRecordValue(ICellArray* self, int32_t Row, int32_t Column, int32_t IndexValue, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_CellRecordValue(Row, Column, IndexValue);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT CellArray_get_CellRecordCountValue(ICellArray* self, int32_t Row, int32_t Column, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<CellArrayBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CellRecordCountValue(Row, Column);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ICellArrayVtbl kCellArrayVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &CellArray_get_Cell,
    &CellArray_get_CountRow,
    &CellArray_get_CountColumn,
    &CellArray_get_CountBreaking,
    &CellArray_get_BreakingValue,
    &CellArray_get_MergeList,
    &CellArray_get_IsCellNull,
    &CellArray_get_CellDisposition,
    &CellArray_get_CellRecord,
    &CellArray_get_CellValue,
    &CellArray_get_CellFieldUniqueID,
    &CellArray_get_IsCellAlert1Enabled,
    &CellArray_get_IsCellAlert2Enabled,
    &CellArray_get_IsCellAlert3Enabled,
    &CellArray_get_IsCellRecordNull,
    &CellArray_get_CellRecordValue,
    &CellArray_get_CellRecordCountValue,
};
const IID* const kCellArrayAnswered[] = {&IID_ICellArray};
const IID* const kCellArrayPassable[] = {&IID_ICellArray};
void* CellArrayEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTableauSimple*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT BreakingCellArray_get_CountBreaking(IBreakingCellArray* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<BreakingCellArrayBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountBreaking();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT BreakingCellArray_get_CellArray(IBreakingCellArray* self, int32_t index, ICellArray** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<BreakingCellArrayBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_CellArray(index);
    *result = static_cast<ICellArray*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IBreakingCellArrayVtbl kBreakingCellArrayVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &BreakingCellArray_get_CountBreaking,
    &BreakingCellArray_get_CellArray,
};
const IID* const kBreakingCellArrayAnswered[] = {&IID_IBreakingCellArray};
const IID* const kBreakingCellArrayPassable[] = {&IID_IBreakingCellArray};
void* BreakingCellArrayEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTableauSimpleArray*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FieldBIList_get_Count(IFieldBIList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldBIListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBIList_get_ByIndex(IFieldBIList* self, int32_t index, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBIList_get_ByName(IFieldBIList* self, BSTR name, VARIANT_BOOL ExcludeGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name), BoolOf(ExcludeGroup));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldBIList_get_BySQLName(IFieldBIList* self, BSTR SQLName, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldBIListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_BySQLName(TextOf(SQLName));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldBIListVtbl kFieldBIListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldBIList_get_Count,
    &FieldBIList_get_ByIndex,
    &FieldBIList_get_ByName,
    &FieldBIList_get_BySQLName,
};
const IID* const kFieldBIListAnswered[] = {&IID_IFieldBIList};
const IID* const kFieldBIListPassable[] = {&IID_IFieldBIList};
void* FieldBIListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampBIList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ApplicationMessenger_get_Version(IApplicationMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationMessengerBase&>(call.Object());
    std::string value = object.get_Version();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationMessenger_get_ProjectList(IApplicationMessenger* self, IProjectList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationMessengerBase&>(call.Object());
    vantelo::automation::Ref value = object.get_ProjectList();
    *result = static_cast<IProjectList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationMessenger_get_CurrentProject(IApplicationMessenger* self, IProjectMessenger** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationMessengerBase&>(call.Object());
    vantelo::automation::Ref value = object.get_CurrentProject();
    *result = static_cast<IProjectMessenger*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationMessenger_put_CurrentProject(IApplicationMessenger* self, IProjectMessenger* value) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationMessengerBase&>(call.Object());
    object.put_CurrentProject(static_cast<TzrProjetMessenger*>(EngineOfArgument(value, IID_IProjectMessenger, "IProjectMessenger", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationMessenger_get_Publisher(IApplicationMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationMessengerBase&>(call.Object());
    std::string value = object.get_Publisher();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IApplicationMessengerVtbl kApplicationMessengerVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ApplicationMessenger_get_Version,
    &ApplicationMessenger_get_ProjectList,
    &ApplicationMessenger_get_CurrentProject,
    &ApplicationMessenger_put_CurrentProject,
    &ApplicationMessenger_get_Publisher,
};
const IID* const kApplicationMessengerAnswered[] = {&IID_IApplicationMessenger};
const IID* const kApplicationMessengerPassable[] = {&IID_IApplicationMessenger};
void* ApplicationMessengerEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

HRESULT ProjectMessenger_Load(IProjectMessenger* self, VARIANT_BOOL WithSplash) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.Load(BoolOf(WithSplash));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_name(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_name(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_ConnectionList(IProjectMessenger* self, IConnectionList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConnectionList();
    *result = static_cast<IConnectionList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_DW(IProjectMessenger* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DW();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_UserList(IProjectMessenger* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_UserList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_DistributedDirectoryList(IProjectMessenger* self, IDistributedDirectoryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectoryList();
    *result = static_cast<IDistributedDirectoryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_KernfoldPath(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_KernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_KernfoldPath(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_KernfoldPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_Delete(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_NameAndKernfoldPath(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameAndKernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_IsProjectMessenger(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectMessenger();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_AsProjectMessenger(IProjectMessenger* self, IProjectMessenger** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectMessenger();
    *result = static_cast<IProjectMessenger*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_IsProjectBuilder(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectBuilder();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_AsProjectBuilder(IProjectMessenger* self, IProjectBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectBuilder();
    *result = static_cast<IProjectBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_IsETL(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsETL();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_IsETL(IProjectMessenger* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_IsETL(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_LoadUserList(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.LoadUserList();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_IsProjectWeb(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectWeb();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_AsProjectWeb(IProjectMessenger* self, IProjectWeb** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectWeb();
    *result = static_cast<IProjectWeb*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_LanguageList(IProjectMessenger* self, ILanguageList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_LanguageList();
    *result = static_cast<ILanguageList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_SaveLanguageList(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.SaveLanguageList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_I18nEntity(IProjectMessenger* self, I18nType i18n, II18nEntity** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_I18nEntity(i18n);
    *result = static_cast<II18nEntity*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_Attributs(IProjectMessenger* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attributs();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_SaveProperties(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.SaveProperties();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_DiffusionList(IProjectMessenger* self, IDiffusionList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DiffusionList();
    *result = static_cast<IDiffusionList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_Sender(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Sender();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_Sender(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_Sender(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_SMTPServer(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SMTPServer();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_SMTPServer(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_SMTPServer(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_SMTPPassword(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_SMTPPassword(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_IsNeedAuthenticated(IProjectMessenger* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNeedAuthenticated();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_IsNeedAuthenticated(IProjectMessenger* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNeedAuthenticated(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_SaveOptions(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.SaveOptions();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_IsSMTPConnectionSucceded(IProjectMessenger* self, BSTR* Message, VARIANT_BOOL* result) {
  if (Message == nullptr || result == nullptr) return E_POINTER;
  *Message = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string out_Message{};
    bool value = object.IsSMTPConnectionSucceded(out_Message);
    *Message = NewBstr(out_Message);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_SMTPUser(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SMTPUser();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_SMTPUser(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_SMTPUser(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_SMTPPort(IProjectMessenger* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_SMTPPort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_SMTPPort(IProjectMessenger* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_SMTPPort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_InitializePDF(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.InitializePDF();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_FinalizePDF(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.FinalizePDF();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_GetEmailFromActiveDirectory(IProjectMessenger* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.GetEmailFromActiveDirectory();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_FTPPasswordCenter(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPPasswordCenter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_FTPFolderCenter(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPFolderCenter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_FTPFolderCenter(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPFolderCenter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_FTPServerCenter(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPServerCenter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_FTPServerCenter(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPServerCenter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_FTPUserCenter(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPUserCenter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_FTPUserCenter(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPUserCenter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_LocalFolderCenter(IProjectMessenger* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LocalFolderCenter();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_LocalFolderCenter(IProjectMessenger* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_LocalFolderCenter(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_get_AccessCenter(IProjectMessenger* self, AccessCenterType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    AccessCenterType value = object.get_AccessCenter();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectMessenger_put_AccessCenter(IProjectMessenger* self, AccessCenterType value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectMessengerBase&>(call.Object());
    object.LiveEngine();
    object.put_AccessCenter(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IProjectMessengerVtbl kProjectMessengerVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ProjectMessenger_Load,
    &ProjectMessenger_get_name,
    &ProjectMessenger_put_name,
    &ProjectMessenger_get_ConnectionList,
    &ProjectMessenger_get_DW,
    &ProjectMessenger_get_UserList,
    &ProjectMessenger_get_DistributedDirectoryList,
    &ProjectMessenger_get_KernfoldPath,
    &ProjectMessenger_put_KernfoldPath,
    &ProjectMessenger_Delete,
    &ProjectMessenger_get_NameAndKernfoldPath,
    &ProjectMessenger_get_IsProjectMessenger,
    &ProjectMessenger_get_AsProjectMessenger,
    &ProjectMessenger_get_IsProjectBuilder,
    &ProjectMessenger_get_AsProjectBuilder,
    &ProjectMessenger_get_IsETL,
    &ProjectMessenger_put_IsETL,
    &ProjectMessenger_LoadUserList,
    &ProjectMessenger_get_IsProjectWeb,
    &ProjectMessenger_get_AsProjectWeb,
    &ProjectMessenger_get_LanguageList,
    &ProjectMessenger_SaveLanguageList,
    &ProjectMessenger_get_I18nEntity,
    &ProjectMessenger_get_Attributs,
    &ProjectMessenger_SaveProperties,
    &ProjectMessenger_get_DiffusionList,
    &ProjectMessenger_get_Sender,
    &ProjectMessenger_put_Sender,
    &ProjectMessenger_get_SMTPServer,
    &ProjectMessenger_put_SMTPServer,
    &ProjectMessenger_put_SMTPPassword,
    &ProjectMessenger_get_IsNeedAuthenticated,
    &ProjectMessenger_put_IsNeedAuthenticated,
    &ProjectMessenger_SaveOptions,
    &ProjectMessenger_IsSMTPConnectionSucceded,
    &ProjectMessenger_get_SMTPUser,
    &ProjectMessenger_put_SMTPUser,
    &ProjectMessenger_get_SMTPPort,
    &ProjectMessenger_put_SMTPPort,
    &ProjectMessenger_InitializePDF,
    &ProjectMessenger_FinalizePDF,
    &ProjectMessenger_GetEmailFromActiveDirectory,
    &ProjectMessenger_put_FTPPasswordCenter,
    &ProjectMessenger_get_FTPFolderCenter,
    &ProjectMessenger_put_FTPFolderCenter,
    &ProjectMessenger_get_FTPServerCenter,
    &ProjectMessenger_put_FTPServerCenter,
    &ProjectMessenger_get_FTPUserCenter,
    &ProjectMessenger_put_FTPUserCenter,
    &ProjectMessenger_get_LocalFolderCenter,
    &ProjectMessenger_put_LocalFolderCenter,
    &ProjectMessenger_get_AccessCenter,
    &ProjectMessenger_put_AccessCenter,
};
const IID* const kProjectMessengerAnswered[] = {&IID_IProjectMessenger, &IID_IProject};
const IID* const kProjectMessengerPassable[] = {&IID_IProjectMessenger, &IID_IProject};
void* ProjectMessengerEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrProjetMessenger*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrProjet*>(engine);
    default:
      return nullptr;
  }
}

HRESULT Diffusion_get_SourceFile(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SourceFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_SourceFile(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_SourceFile(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_UpdateFrequency(IDiffusion* self, FrequencyType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    FrequencyType value = object.get_UpdateFrequency();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_UpdateFrequency(IDiffusion* self, FrequencyType value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateFrequency(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_UpdateDate(IDiffusion* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_UpdateDate();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_UpdateDate(IDiffusion* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateDate(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_HasWarning(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_HasWarning();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_HasWarning(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_HasWarning(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_DestinationFolder(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationFolder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_DestinationFolder(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationFolder(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_DestinationFile(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_DestinationFile(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationFile(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsExcel(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsExcel(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsExcel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsHTML(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsHTML();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsHTML(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsHTML(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsPDF(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPDF();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsPDF(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPDF(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsLocalNetwork(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLocalNetwork();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsLocalNetwork(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLocalNetwork(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsEmail(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsEmail();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsEmail(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsEmail(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_RecipientList(IDiffusion* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_RecipientList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_EmailSubject(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_EmailSubject();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_EmailSubject(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_EmailSubject(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_EmailBody(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_EmailBody();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_EmailBody(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_EmailBody(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsFTP(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFTP();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsFTP(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsFTP(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsExecutable(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExecutable();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_WarningSheet(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_WarningSheet();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_WarningSheet(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_WarningSheet(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_WarningCell(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_WarningCell();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_WarningCell(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_WarningCell(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FTPServer(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPServer();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPServer(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPServer(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FTPUser(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPUser();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPUser(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPUser(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPPassword(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPPassword(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FTPFolder(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPFolder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPFolder(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPFolder(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FTPFile(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_FTPFile();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPFile(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPFile(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_Execute(IDiffusion* self) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.Execute();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_Delete(IDiffusion* self) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_Save(IDiffusion* self) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_name(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_name(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_AddRecipient(IDiffusion* self, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.AddRecipient(static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_RemoveRecipient(IDiffusion* self, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.RemoveRecipient(static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsCSV(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCSV();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsCSV(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCSV(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsExcelWithoutData(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcelWithoutData();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsExcelWithoutData(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsExcelWithoutData(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsCenter(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCenter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsCenter(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCenter(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsMHT(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsMHT();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsMHT(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsMHT(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_Owner(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Owner();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_Owner(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_Owner(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_folder(IDiffusion* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_folder(IDiffusion* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_folder(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FileFTPTransferType(IDiffusion* self, FileFTPTransferType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    FileFTPTransferType value = object.get_FileFTPTransferType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FileFTPTransferType(IDiffusion* self, FileFTPTransferType value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FileFTPTransferType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_IsAttached(IDiffusion* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAttached();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_IsAttached(IDiffusion* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAttached(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_get_FTPPort(IDiffusion* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FTPPort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Diffusion_put_FTPPort(IDiffusion* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<DiffusionBase&>(call.Object());
    object.LiveEngine();
    object.put_FTPPort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IDiffusionVtbl kDiffusionVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Diffusion_get_SourceFile,
    &Diffusion_put_SourceFile,
    &Diffusion_get_UpdateFrequency,
    &Diffusion_put_UpdateFrequency,
    &Diffusion_get_UpdateDate,
    &Diffusion_put_UpdateDate,
    &Diffusion_get_HasWarning,
    &Diffusion_put_HasWarning,
    &Diffusion_get_DestinationFolder,
    &Diffusion_put_DestinationFolder,
    &Diffusion_get_DestinationFile,
    &Diffusion_put_DestinationFile,
    &Diffusion_get_IsExcel,
    &Diffusion_put_IsExcel,
    &Diffusion_get_IsHTML,
    &Diffusion_put_IsHTML,
    &Diffusion_get_IsPDF,
    &Diffusion_put_IsPDF,
    &Diffusion_get_IsLocalNetwork,
    &Diffusion_put_IsLocalNetwork,
    &Diffusion_get_IsEmail,
    &Diffusion_put_IsEmail,
    &Diffusion_get_RecipientList,
    &Diffusion_get_EmailSubject,
    &Diffusion_put_EmailSubject,
    &Diffusion_get_EmailBody,
    &Diffusion_put_EmailBody,
    &Diffusion_get_IsFTP,
    &Diffusion_put_IsFTP,
    &Diffusion_get_IsExecutable,
    &Diffusion_get_WarningSheet,
    &Diffusion_put_WarningSheet,
    &Diffusion_get_WarningCell,
    &Diffusion_put_WarningCell,
    &Diffusion_get_FTPServer,
    &Diffusion_put_FTPServer,
    &Diffusion_get_FTPUser,
    &Diffusion_put_FTPUser,
    &Diffusion_put_FTPPassword,
    &Diffusion_get_FTPFolder,
    &Diffusion_put_FTPFolder,
    &Diffusion_get_FTPFile,
    &Diffusion_put_FTPFile,
    &Diffusion_Execute,
    &Diffusion_Delete,
    &Diffusion_Save,
    &Diffusion_get_name,
    &Diffusion_put_name,
    &Diffusion_AddRecipient,
    &Diffusion_RemoveRecipient,
    &Diffusion_get_IsCSV,
    &Diffusion_put_IsCSV,
    &Diffusion_get_IsExcelWithoutData,
    &Diffusion_put_IsExcelWithoutData,
    &Diffusion_get_IsCenter,
    &Diffusion_put_IsCenter,
    &Diffusion_get_IsMHT,
    &Diffusion_put_IsMHT,
    &Diffusion_get_Owner,
    &Diffusion_put_Owner,
    &Diffusion_get_folder,
    &Diffusion_put_folder,
    &Diffusion_get_FileFTPTransferType,
    &Diffusion_put_FileFTPTransferType,
    &Diffusion_get_IsAttached,
    &Diffusion_put_IsAttached,
    &Diffusion_get_FTPPort,
    &Diffusion_put_FTPPort,
};
const IID* const kDiffusionAnswered[] = {&IID_IDiffusion};
const IID* const kDiffusionPassable[] = {&IID_IDiffusion};
void* DiffusionEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrDiffusion*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT DiffusionList_get_ByName(IDiffusionList* self, BSTR name, IDiffusion** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IDiffusion*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DiffusionList_get_ByIndex(IDiffusionList* self, int32_t index, IDiffusion** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IDiffusion*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DiffusionList_get_Count(IDiffusionList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<DiffusionListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT DiffusionList_AddNew(IDiffusionList* self, BSTR name, IDiffusion** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<DiffusionListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew(TextOf(name));
    *result = static_cast<IDiffusion*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IDiffusionListVtbl kDiffusionListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &DiffusionList_get_ByName,
    &DiffusionList_get_ByIndex,
    &DiffusionList_get_Count,
    &DiffusionList_AddNew,
};
const IID* const kDiffusionListAnswered[] = {&IID_IDiffusionList};
const IID* const kDiffusionListPassable[] = {&IID_IDiffusionList};
void* DiffusionListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrDiffusionList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ConsoModel_get_name(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_name(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_TableList(IConsoModel* self, ITableList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableList();
    *result = static_cast<ITableList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_fullName(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_fullName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_Delete(IConsoModel* self) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_JoinList(IConsoModel* self, IJoinList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_JoinList();
    *result = static_cast<IJoinList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_FilterGroupWhere(IConsoModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupWhere();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_FilterGroupHaving(IConsoModel* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FilterGroupHaving();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_FieldList(IConsoModel* self, IFieldBIList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_FieldList();
    *result = static_cast<IFieldBIList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_Description(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_Description(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsLoading(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsLoading();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsLoading(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsLoading(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsCountLine(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCountLine();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsCountLine(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCountLine(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_UpdateFrequency(IConsoModel* self, FrequencyType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    FrequencyType value = object.get_UpdateFrequency();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_UpdateFrequency(IConsoModel* self, FrequencyType value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateFrequency(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_UpdateDate(IConsoModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_UpdateDate();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_UpdateDate(IConsoModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_UpdateDate(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_InsertionType(IConsoModel* self, InsertionType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    InsertionType value = object.get_InsertionType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_InsertionType(IConsoModel* self, InsertionType value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsTimeOut(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTimeOut();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsTimeOut(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTimeOut(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_TimeOut(IConsoModel* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_TimeOut();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_TimeOut(IConsoModel* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_TimeOut(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsSQLTableAutomaticallyNamed(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLTableAutomaticallyNamed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsSQLTableAutomaticallyNamed(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLTableAutomaticallyNamed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_SQLTableName(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLTableName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_SQLTableName(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLTableName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsAutomaticSQLText(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsAutomaticSQLText(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_SQLText(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_SQLText(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddTransformedField(IConsoModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTransformedField(TextOf(name), aFieldType, Size, TextOf(FormulaText), BoolOf(IsCalculatedByDB));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddTable(IConsoModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddTable(TextOf(tableName), TextOf(alias), Top, Left, Height, Width);
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddJoin(IConsoModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddJoin(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)), type, joinOperator);
    *result = static_cast<IJoin*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddGroupField(IConsoModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddGroupField(TextOf(name), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddFieldBI(IConsoModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddFieldBI(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)), static_cast<TzrChampBI*>(EngineOfArgument(parentGroup, IID_IFieldBI, "IFieldBI", "parentGroup", true)));
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsExcelModel(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsExcelModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsTextModel(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTextModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsConsoModel(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConsoModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_AsExcelModel(IConsoModel* self, IExcelModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsExcelModel();
    *result = static_cast<IExcelModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_AsTextModel(IConsoModel* self, ITextModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsTextModel();
    *result = static_cast<ITextModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_AsConsoModel(IConsoModel* self, IConsoModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsConsoModel();
    *result = static_cast<IConsoModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_type(IConsoModel* self, ModelType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    ModelType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_folder(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_AsModel(IConsoModel* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsModified(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsModified();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_QueryList(IConsoModel* self, IQueryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_QueryList();
    *result = static_cast<IQueryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddQuery(IConsoModel* self, BSTR name, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddQuery(TextOf(name));
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_VirtualLinkList(IConsoModel* self, IVirtualLinkList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_VirtualLinkList();
    *result = static_cast<IVirtualLinkList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_AddVirtualLink(IConsoModel* self, IField* Field1, IField* Field2, IVirtualLink** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddVirtualLink(static_cast<TzrChamp*>(EngineOfArgument(Field1, IID_IField, "IField", "Field1", false)), static_cast<TzrChamp*>(EngineOfArgument(Field2, IID_IField, "IField", "Field2", false)));
    *result = static_cast<IVirtualLink*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_DuplicateTo(IConsoModel* self, IConnection* Connection, BSTR folder, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.DuplicateTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_MoveTo(IConsoModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.MoveTo(static_cast<TzrConnexion*>(EngineOfArgument(Connection, IID_IConnection, "IConnection", "Connection", true)), TextOf(folder));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_SourceConnection(IConsoModel* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceConnection();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesIsAutomaticSQLText(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_DeleteLinesIsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DeleteLinesIsAutomaticSQLText(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesIsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesSQLText(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesSQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DeleteLinesSQLText(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesSQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesField(IConsoModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesField();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DeleteLinesField(IConsoModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesField(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesOperator(IConsoModel* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_DeleteLinesOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DeleteLinesOperator(IConsoModel* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesValue1(IConsoModel* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DeleteLinesValue1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DeleteLinesValue2(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DeleteLinesValue2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DeleteLinesValue2(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteLinesValue2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_Translation(IConsoModel* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_Translation(IConsoModel* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_DestinationPath(IConsoModel* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DestinationPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_DestinationPath(IConsoModel* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_DestinationPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsCSVWithLabel(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCSVWithLabel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsCSVWithLabel(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCSVWithLabel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_IsIncludeSourceModel(IConsoModel* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIncludeSourceModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_IsIncludeSourceModel(IConsoModel* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIncludeSourceModel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_CountMultipleRaws(IConsoModel* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountMultipleRaws();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_CountMultipleRaws(IConsoModel* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_CountMultipleRaws(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_InsertionDestination(IConsoModel* self, InsertionDestinationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    InsertionDestinationType value = object.get_InsertionDestination();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_InsertionDestination(IConsoModel* self, InsertionDestinationType value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_InsertionDestination(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_get_KeyInsertUpdate(IConsoModel* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_KeyInsertUpdate();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ConsoModel_put_KeyInsertUpdate(IConsoModel* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<ConsoModelBase&>(call.Object());
    object.LiveEngine();
    object.put_KeyInsertUpdate(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IConsoModelVtbl kConsoModelVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ConsoModel_get_name,
    &ConsoModel_put_name,
    &ConsoModel_get_TableList,
    &ConsoModel_get_fullName,
    &ConsoModel_Delete,
    &ConsoModel_get_JoinList,
    &ConsoModel_get_FilterGroupWhere,
    &ConsoModel_get_FilterGroupHaving,
    &ConsoModel_get_FieldList,
    &ConsoModel_get_Description,
    &ConsoModel_put_Description,
    &ConsoModel_get_IsLoading,
    &ConsoModel_put_IsLoading,
    &ConsoModel_get_IsCountLine,
    &ConsoModel_put_IsCountLine,
    &ConsoModel_get_UpdateFrequency,
    &ConsoModel_put_UpdateFrequency,
    &ConsoModel_get_UpdateDate,
    &ConsoModel_put_UpdateDate,
    &ConsoModel_get_InsertionType,
    &ConsoModel_put_InsertionType,
    &ConsoModel_get_IsTimeOut,
    &ConsoModel_put_IsTimeOut,
    &ConsoModel_get_TimeOut,
    &ConsoModel_put_TimeOut,
    &ConsoModel_get_IsSQLTableAutomaticallyNamed,
    &ConsoModel_put_IsSQLTableAutomaticallyNamed,
    &ConsoModel_get_SQLTableName,
    &ConsoModel_put_SQLTableName,
    &ConsoModel_get_IsAutomaticSQLText,
    &ConsoModel_put_IsAutomaticSQLText,
    &ConsoModel_get_SQLText,
    &ConsoModel_put_SQLText,
    &ConsoModel_AddTransformedField,
    &ConsoModel_AddTable,
    &ConsoModel_AddJoin,
    &ConsoModel_AddGroupField,
    &ConsoModel_AddFieldBI,
    &ConsoModel_get_IsExcelModel,
    &ConsoModel_get_IsTextModel,
    &ConsoModel_get_IsConsoModel,
    &ConsoModel_get_AsExcelModel,
    &ConsoModel_get_AsTextModel,
    &ConsoModel_get_AsConsoModel,
    &ConsoModel_get_type,
    &ConsoModel_get_folder,
    &ConsoModel_get_AsModel,
    &ConsoModel_get_IsModified,
    &ConsoModel_get_QueryList,
    &ConsoModel_AddQuery,
    &ConsoModel_get_VirtualLinkList,
    &ConsoModel_AddVirtualLink,
    &ConsoModel_DuplicateTo,
    &ConsoModel_MoveTo,
    &ConsoModel_get_SourceConnection,
    &ConsoModel_get_DeleteLinesIsAutomaticSQLText,
    &ConsoModel_put_DeleteLinesIsAutomaticSQLText,
    &ConsoModel_get_DeleteLinesSQLText,
    &ConsoModel_put_DeleteLinesSQLText,
    &ConsoModel_get_DeleteLinesField,
    &ConsoModel_put_DeleteLinesField,
    &ConsoModel_get_DeleteLinesOperator,
    &ConsoModel_put_DeleteLinesOperator,
    &ConsoModel_get_DeleteLinesValue1,
    &ConsoModel_get_DeleteLinesValue2,
    &ConsoModel_put_DeleteLinesValue2,
    &ConsoModel_get_Translation,
    &ConsoModel_put_Translation,
    &ConsoModel_get_DestinationPath,
    &ConsoModel_put_DestinationPath,
    &ConsoModel_get_IsCSVWithLabel,
    &ConsoModel_put_IsCSVWithLabel,
    &ConsoModel_get_IsIncludeSourceModel,
    &ConsoModel_put_IsIncludeSourceModel,
    &ConsoModel_get_CountMultipleRaws,
    &ConsoModel_put_CountMultipleRaws,
    &ConsoModel_get_InsertionDestination,
    &ConsoModel_put_InsertionDestination,
    &ConsoModel_get_KeyInsertUpdate,
    &ConsoModel_put_KeyInsertUpdate,
};
const IID* const kConsoModelAnswered[] = {&IID_IConsoModel};
const IID* const kConsoModelPassable[] = {&IID_IConsoModel, &IID_IModel};
void* ConsoModelEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrModeleConso*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrModele*>(engine);
    default:
      return nullptr;
  }
}

HRESULT Query_get_name(IQuery* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Query_put_name(IQuery* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Query_get_TableList(IQuery* self, ITableList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TableList();
    *result = static_cast<ITableList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Query_AddTable(IQuery* self, ITable* aTable) {
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    object.AddTable(static_cast<TzrTable*>(EngineOfArgument(aTable, IID_ITable, "ITable", "aTable", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Query_RemoveTable(IQuery* self, ITable* aTable) {
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    object.RemoveTable(static_cast<TzrTable*>(EngineOfArgument(aTable, IID_ITable, "ITable", "aTable", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Query_Delete(IQuery* self) {
  Call call(self);
  try {
    auto& object = static_cast<QueryBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IQueryVtbl kQueryVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Query_get_name,
    &Query_put_name,
    &Query_get_TableList,
    &Query_AddTable,
    &Query_RemoveTable,
    &Query_Delete,
};
const IID* const kQueryAnswered[] = {&IID_IQuery};
const IID* const kQueryPassable[] = {&IID_IQuery};
void* QueryEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrRequete*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT QueryList_get_ByName(IQueryList* self, BSTR name, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<QueryListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT QueryList_get_ByIndex(IQueryList* self, int32_t index, IQuery** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<QueryListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IQuery*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT QueryList_get_Count(IQueryList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<QueryListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IQueryListVtbl kQueryListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &QueryList_get_ByName,
    &QueryList_get_ByIndex,
    &QueryList_get_Count,
};
const IID* const kQueryListAnswered[] = {&IID_IQueryList};
const IID* const kQueryListPassable[] = {&IID_IQueryList};
void* QueryListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrRequeteList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT VirtualLink_get_Table1(IVirtualLink* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Table1();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_get_Table2(IVirtualLink* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Table2();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_get_Field1(IVirtualLink* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field1();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_put_Field1(IVirtualLink* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    object.put_Field1(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_get_Field2(IVirtualLink* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field2();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_put_Field2(IVirtualLink* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    object.put_Field2(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLink_Delete(IVirtualLink* self) {
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IVirtualLinkVtbl kVirtualLinkVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &VirtualLink_get_Table1,
    &VirtualLink_get_Table2,
    &VirtualLink_get_Field1,
    &VirtualLink_put_Field1,
    &VirtualLink_get_Field2,
    &VirtualLink_put_Field2,
    &VirtualLink_Delete,
};
const IID* const kVirtualLinkAnswered[] = {&IID_IVirtualLink};
const IID* const kVirtualLinkPassable[] = {&IID_IVirtualLink};
void* VirtualLinkEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrJointure*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT VirtualLinkList_get_ByIndex(IVirtualLinkList* self, int32_t index, IVirtualLink** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IVirtualLink*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT VirtualLinkList_get_Count(IVirtualLinkList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<VirtualLinkListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IVirtualLinkListVtbl kVirtualLinkListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &VirtualLinkList_get_ByIndex,
    &VirtualLinkList_get_Count,
};
const IID* const kVirtualLinkListAnswered[] = {&IID_IVirtualLinkList};
const IID* const kVirtualLinkListPassable[] = {&IID_IVirtualLinkList};
void* VirtualLinkListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrLienVirtuelList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FilterReport_get_IsNot(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNot();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsNot(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNot(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_Delete(IFilterReport* self) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsGroup(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_AsFilter(IFilterReport* self, IFilter** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilter();
    *result = static_cast<IFilter*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsFilter(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_AsGroup(IFilterReport* self, IFilterGroup** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsGroup();
    *result = static_cast<IFilterGroup*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsFilterReport(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFilterReport();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_AsFilterReport(IFilterReport* self, IFilterReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFilterReport();
    *result = static_cast<IFilterReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_FilterOperator(IFilterReport* self, OperatorType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    OperatorType value = object.get_FilterOperator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_FilterOperator(IFilterReport* self, OperatorType value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_FilterOperator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Field(IFilterReport* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Field();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Field(IFilterReport* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Field(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Value2(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Value2(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Value2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsActive(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsActive(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsActive(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Value1(IFilterReport* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Value1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_SQLText(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_SQLText(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLText(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsAutomaticSQLText(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutomaticSQLText();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsAutomaticSQLText(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutomaticSQLText(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_SourceModel(IFilterReport* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_type(IFilterReport* self, FilterType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    FilterType value = object.get_type();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_type(IFilterReport* self, FilterType value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_type(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_TargetField1(IFilterReport* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TargetField1();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_TargetField1(IFilterReport* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TargetField1(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_TargetField2(IFilterReport* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_TargetField2();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_TargetField2(IFilterReport* self, IField* value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_TargetField2(static_cast<TzrChamp*>(EngineOfArgument(value, IID_IField, "IField", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsAlwaysApplied(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAlwaysApplied();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsAlwaysApplied(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAlwaysApplied(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_DisplayText(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DisplayText();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Attribute1(IFilterReport* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attribute1();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Attribute2(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Attribute2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Attribute2(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Attribute2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsNew(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsNew();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsNew(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsNew(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Label(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Label();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Label(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Label(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsDisplayed(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsDisplayed(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_List1(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_List1();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_List1(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_List1(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_List2(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_List2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_List2(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_List2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Prompt(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Prompt();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Prompt(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Prompt(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_IsAll(IFilterReport* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAll();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_IsAll(IFilterReport* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAll(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_DefaultValue1(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DefaultValue1();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_DefaultValue1(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_DefaultValue1(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_DefaultValue2(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DefaultValue2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_DefaultValue2(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_DefaultValue2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Area1(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Area1();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Area1(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Area1(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_get_Area2(IFilterReport* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Area2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FilterReport_put_Area2(IFilterReport* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FilterReportBase&>(call.Object());
    object.LiveEngine();
    object.put_Area2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFilterReportVtbl kFilterReportVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FilterReport_get_IsNot,
    &FilterReport_put_IsNot,
    &FilterReport_Delete,
    &FilterReport_get_IsGroup,
    &FilterReport_get_AsFilter,
    &FilterReport_get_IsFilter,
    &FilterReport_get_AsGroup,
    &FilterReport_get_IsFilterReport,
    &FilterReport_get_AsFilterReport,
    &FilterReport_get_FilterOperator,
    &FilterReport_put_FilterOperator,
    &FilterReport_get_Field,
    &FilterReport_put_Field,
    &FilterReport_get_Value2,
    &FilterReport_put_Value2,
    &FilterReport_get_IsActive,
    &FilterReport_put_IsActive,
    &FilterReport_get_Value1,
    &FilterReport_get_SQLText,
    &FilterReport_put_SQLText,
    &FilterReport_get_IsAutomaticSQLText,
    &FilterReport_put_IsAutomaticSQLText,
    &FilterReport_get_SourceModel,
    &FilterReport_get_type,
    &FilterReport_put_type,
    &FilterReport_get_TargetField1,
    &FilterReport_put_TargetField1,
    &FilterReport_get_TargetField2,
    &FilterReport_put_TargetField2,
    &FilterReport_get_IsAlwaysApplied,
    &FilterReport_put_IsAlwaysApplied,
    &FilterReport_get_DisplayText,
    &FilterReport_get_Attribute1,
    &FilterReport_get_Attribute2,
    &FilterReport_put_Attribute2,
    &FilterReport_get_IsNew,
    &FilterReport_put_IsNew,
    &FilterReport_get_Label,
    &FilterReport_put_Label,
    &FilterReport_get_IsDisplayed,
    &FilterReport_put_IsDisplayed,
    &FilterReport_get_List1,
    &FilterReport_put_List1,
    &FilterReport_get_List2,
    &FilterReport_put_List2,
    &FilterReport_get_Prompt,
    &FilterReport_put_Prompt,
    &FilterReport_get_IsAll,
    &FilterReport_put_IsAll,
    &FilterReport_get_DefaultValue1,
    &FilterReport_put_DefaultValue1,
    &FilterReport_get_DefaultValue2,
    &FilterReport_put_DefaultValue2,
    &FilterReport_get_Area1,
    &FilterReport_put_Area1,
    &FilterReport_get_Area2,
    &FilterReport_put_Area2,
};
const IID* const kFilterReportAnswered[] = {&IID_IFilterReport, &IID_IFilter};
const IID* const kFilterReportPassable[] = {&IID_IFilterReport, &IID_IFilter, &IID_IFilterGeneral};
void* FilterReportEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFiltreReport*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrFiltre*>(engine);
    case 2:
      return static_cast<TzrFiltreGeneral*>(engine);
    default:
      return nullptr;
  }
}

HRESULT ApplicationIntake_get_Version(IApplicationIntake* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationIntakeBase&>(call.Object());
    std::string value = object.get_Version();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationIntake_get_ProjectList(IApplicationIntake* self, IProjectList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationIntakeBase&>(call.Object());
    vantelo::automation::Ref value = object.get_ProjectList();
    *result = static_cast<IProjectList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationIntake_get_Publisher(IApplicationIntake* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationIntakeBase&>(call.Object());
    std::string value = object.get_Publisher();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IApplicationIntakeVtbl kApplicationIntakeVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ApplicationIntake_get_Version,
    &ApplicationIntake_get_ProjectList,
    &ApplicationIntake_get_Publisher,
};
const IID* const kApplicationIntakeAnswered[] = {&IID_IApplicationIntake};
const IID* const kApplicationIntakePassable[] = {&IID_IApplicationIntake};
void* ApplicationIntakeEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

HRESULT PreferenceData_get_IsDisplayFieldToolTip(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayFieldToolTip();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsDisplayFieldToolTip(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayFieldToolTip(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsAllowModifyField(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAllowModifyField();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsAllowModifyField(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAllowModifyField(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsDeleteInRecycleBin(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDeleteInRecycleBin();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsDeleteInRecycleBin(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDeleteInRecycleBin(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsTargetTreeOpen(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTargetTreeOpen();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsTargetTreeOpen(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTargetTreeOpen(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsAskForDelete(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAskForDelete();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsAskForDelete(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAskForDelete(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsAutoRefreshFileModel(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsAutoRefreshFileModel();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsAutoRefreshFileModel(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsAutoRefreshFileModel(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsKeepSQLName(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsKeepSQLName();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsKeepSQLName(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsKeepSQLName(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_IsTakeAccountFormerFilter(IPreferenceData* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTakeAccountFormerFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_IsTakeAccountFormerFilter(IPreferenceData* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTakeAccountFormerFilter(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_ViewMode(IPreferenceData* self, ViewType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    ViewType value = object.get_ViewMode();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_ViewMode(IPreferenceData* self, ViewType value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_ViewMode(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_get_DeleteTableModel(IPreferenceData* self, DeleteTableModelType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    DeleteTableModelType value = object.get_DeleteTableModel();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceData_put_DeleteTableModel(IPreferenceData* self, DeleteTableModelType value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceDataBase&>(call.Object());
    object.LiveEngine();
    object.put_DeleteTableModel(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IPreferenceDataVtbl kPreferenceDataVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &PreferenceData_get_IsDisplayFieldToolTip,
    &PreferenceData_put_IsDisplayFieldToolTip,
    &PreferenceData_get_IsAllowModifyField,
    &PreferenceData_put_IsAllowModifyField,
    &PreferenceData_get_IsDeleteInRecycleBin,
    &PreferenceData_put_IsDeleteInRecycleBin,
    &PreferenceData_get_IsTargetTreeOpen,
    &PreferenceData_put_IsTargetTreeOpen,
    &PreferenceData_get_IsAskForDelete,
    &PreferenceData_put_IsAskForDelete,
    &PreferenceData_get_IsAutoRefreshFileModel,
    &PreferenceData_put_IsAutoRefreshFileModel,
    &PreferenceData_get_IsKeepSQLName,
    &PreferenceData_put_IsKeepSQLName,
    &PreferenceData_get_IsTakeAccountFormerFilter,
    &PreferenceData_put_IsTakeAccountFormerFilter,
    &PreferenceData_get_ViewMode,
    &PreferenceData_put_ViewMode,
    &PreferenceData_get_DeleteTableModel,
    &PreferenceData_put_DeleteTableModel,
};
const IID* const kPreferenceDataAnswered[] = {&IID_IPreferenceData};
const IID* const kPreferenceDataPassable[] = {&IID_IPreferenceData};
void* PreferenceDataEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrPreferenceData*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT PreferenceBuilder_get_LoadMode(IPreferenceBuilder* self, LoadModeType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    LoadModeType value = object.get_LoadMode();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_LoadMode(IPreferenceBuilder* self, LoadModeType value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_LoadMode(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsBackup(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsBackup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsBackup(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsBackup(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsBackupWithWarningMessage(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsBackupWithWarningMessage();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsBackupWithWarningMessage(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsBackupWithWarningMessage(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsConfirmDeletion(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsConfirmDeletion();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsConfirmDeletion(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsConfirmDeletion(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsDoubleClickDelete(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDoubleClickDelete();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsDoubleClickDelete(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDoubleClickDelete(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsPromptRecoverParam(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPromptRecoverParam();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsPromptRecoverParam(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPromptRecoverParam(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsTakeAccountFormerFilter(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTakeAccountFormerFilter();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsTakeAccountFormerFilter(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTakeAccountFormerFilter(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsDisplayAllFieldsInZoom(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayAllFieldsInZoom();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsDisplayAllFieldsInZoom(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayAllFieldsInZoom(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_get_IsDisplayReportNotBelongToProject(IPreferenceBuilder* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayReportNotBelongToProject();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PreferenceBuilder_put_IsDisplayReportNotBelongToProject(IPreferenceBuilder* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<PreferenceBuilderBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayReportNotBelongToProject(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IPreferenceBuilderVtbl kPreferenceBuilderVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &PreferenceBuilder_get_LoadMode,
    &PreferenceBuilder_put_LoadMode,
    &PreferenceBuilder_get_IsBackup,
    &PreferenceBuilder_put_IsBackup,
    &PreferenceBuilder_get_IsBackupWithWarningMessage,
    &PreferenceBuilder_put_IsBackupWithWarningMessage,
    &PreferenceBuilder_get_IsConfirmDeletion,
    &PreferenceBuilder_put_IsConfirmDeletion,
    &PreferenceBuilder_get_IsDoubleClickDelete,
    &PreferenceBuilder_put_IsDoubleClickDelete,
    &PreferenceBuilder_get_IsPromptRecoverParam,
    &PreferenceBuilder_put_IsPromptRecoverParam,
    &PreferenceBuilder_get_IsTakeAccountFormerFilter,
    &PreferenceBuilder_put_IsTakeAccountFormerFilter,
    &PreferenceBuilder_get_IsDisplayAllFieldsInZoom,
    &PreferenceBuilder_put_IsDisplayAllFieldsInZoom,
    &PreferenceBuilder_get_IsDisplayReportNotBelongToProject,
    &PreferenceBuilder_put_IsDisplayReportNotBelongToProject,
};
const IID* const kPreferenceBuilderAnswered[] = {&IID_IPreferenceBuilder};
const IID* const kPreferenceBuilderPassable[] = {&IID_IPreferenceBuilder};
void* PreferenceBuilderEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrPreferenceBuilder*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ApplicationWeb_get_Version(IApplicationWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationWebBase&>(call.Object());
    std::string value = object.get_Version();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationWeb_get_Publisher(IApplicationWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationWebBase&>(call.Object());
    std::string value = object.get_Publisher();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationWeb_AddProject(IApplicationWeb* self, BSTR name, BSTR kernfold, IProjectWeb** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ApplicationWebBase&>(call.Object());
    vantelo::automation::Ref value = object.AddProject(TextOf(name), TextOf(kernfold));
    *result = static_cast<IProjectWeb*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ApplicationWeb_Journal(IApplicationWeb* self, BSTR texte) {
  Call call(self);
  try {
    auto& object = static_cast<ApplicationWebBase&>(call.Object());
    object.Journal(TextOf(texte));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IApplicationWebVtbl kApplicationWebVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ApplicationWeb_get_Version,
    &ApplicationWeb_get_Publisher,
    &ApplicationWeb_AddProject,
    &ApplicationWeb_Journal,
};
const IID* const kApplicationWebAnswered[] = {&IID_IApplicationWeb};
const IID* const kApplicationWebPassable[] = {&IID_IApplicationWeb};
void* ApplicationWebEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

HRESULT Reporting_get_PageHeader(IReporting* self, IPage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_PageHeader();
    *result = static_cast<IPage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_PageList(IReporting* self, IPageList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_PageList();
    *result = static_cast<IPageList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_RecipientList(IReporting* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_RecipientList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_IsStartPublication(IReporting* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsStartPublication();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_IsStartPublication(IReporting* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_IsStartPublication(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_IsEndPublication(IReporting* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsEndPublication();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_IsEndPublication(IReporting* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_IsEndPublication(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_StartDatePublication(IReporting* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_StartDatePublication();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_StartDatePublication(IReporting* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_StartDatePublication(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_EndDatePublication(IReporting* self, DATE* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    DATE value = object.get_EndDatePublication();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_EndDatePublication(IReporting* self, DATE value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_EndDatePublication(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_name(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_ReportByName(IReporting* self, BSTR name, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ReportByName(TextOf(name));
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_SortedReportList(IReporting* self, IReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.SortedReportList();
    *result = static_cast<IReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_IsWithoutHeader(IReporting* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsWithoutHeader();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_IsWithoutHeader(IReporting* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_IsWithoutHeader(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_Description(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_Description(IReporting* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_DescriptionHTML(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DescriptionHTML();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_LoadError(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LoadError();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_IsHideTab(IReporting* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsHideTab();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_IsHideTab(IReporting* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_IsHideTab(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_Save(IReporting* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.Save();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_Delete(IReporting* self) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_RemoveRecipient(IReporting* self, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.RemoveRecipient(static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_AddRecipient(IReporting* self, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.AddRecipient(static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_AddNewPage(IReporting* self, BSTR name, IPage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNewPage(TextOf(name));
    *result = static_cast<IPage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_folder(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_folder();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_folder(IReporting* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_folder(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_get_Owner(IReporting* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Owner();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Reporting_put_Owner(IReporting* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ReportingBase&>(call.Object());
    object.LiveEngine();
    object.put_Owner(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IReportingVtbl kReportingVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Reporting_get_PageHeader,
    &Reporting_get_PageList,
    &Reporting_get_RecipientList,
    &Reporting_get_IsStartPublication,
    &Reporting_put_IsStartPublication,
    &Reporting_get_IsEndPublication,
    &Reporting_put_IsEndPublication,
    &Reporting_get_StartDatePublication,
    &Reporting_put_StartDatePublication,
    &Reporting_get_EndDatePublication,
    &Reporting_put_EndDatePublication,
    &Reporting_get_name,
    &Reporting_get_ReportByName,
    &Reporting_SortedReportList,
    &Reporting_get_IsWithoutHeader,
    &Reporting_put_IsWithoutHeader,
    &Reporting_get_Description,
    &Reporting_put_Description,
    &Reporting_get_DescriptionHTML,
    &Reporting_get_LoadError,
    &Reporting_get_IsHideTab,
    &Reporting_put_IsHideTab,
    &Reporting_Save,
    &Reporting_Delete,
    &Reporting_RemoveRecipient,
    &Reporting_AddRecipient,
    &Reporting_AddNewPage,
    &Reporting_get_folder,
    &Reporting_put_folder,
    &Reporting_get_Owner,
    &Reporting_put_Owner,
};
const IID* const kReportingAnswered[] = {&IID_IReporting};
const IID* const kReportingPassable[] = {&IID_IReporting};
void* ReportingEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrReporting*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Page_get_ReportList(IPage* self, IReportList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ReportList();
    *result = static_cast<IReportList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_get_CountRow(IPage* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountRow();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_put_CountRow(IPage* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    object.put_CountRow(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_get_CountColumn(IPage* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountColumn();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_put_CountColumn(IPage* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    object.put_CountColumn(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_get_MergeList(IPage* self, IMergeList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_MergeList();
    *result = static_cast<IMergeList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_get_name(IPage* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_get_SizeRowList(IPage* self, ISizeList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SizeRowList();
    *result = static_cast<ISizeList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_AddNewMerge(IPage* self, int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn, IMerge** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNewMerge(FirstRow, FirstColumn, LastRow, LastColumn);
    *result = static_cast<IMerge*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Page_AddNewReport(IPage* self, int32_t Row, int32_t Column, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNewReport(Row, Column);
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IPageVtbl kPageVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Page_get_ReportList,
    &Page_get_CountRow,
    &Page_put_CountRow,
    &Page_get_CountColumn,
    &Page_put_CountColumn,
    &Page_get_MergeList,
    &Page_get_name,
    &Page_get_SizeRowList,
    &Page_AddNewMerge,
    &Page_AddNewReport,
};
const IID* const kPageAnswered[] = {&IID_IPage};
const IID* const kPagePassable[] = {&IID_IPage};
void* PageEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrPage*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Merge_get_FirstRow(IMerge* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstRow();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_put_FirstRow(IMerge* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    object.put_FirstRow(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_get_FirstColumn(IMerge* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstColumn();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_put_FirstColumn(IMerge* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    object.put_FirstColumn(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_get_LastRow(IMerge* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LastRow();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_put_LastRow(IMerge* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    object.put_LastRow(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_get_LastColumn(IMerge* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LastColumn();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Merge_put_LastColumn(IMerge* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<MergeBase&>(call.Object());
    object.LiveEngine();
    object.put_LastColumn(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IMergeVtbl kMergeVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Merge_get_FirstRow,
    &Merge_put_FirstRow,
    &Merge_get_FirstColumn,
    &Merge_put_FirstColumn,
    &Merge_get_LastRow,
    &Merge_put_LastRow,
    &Merge_get_LastColumn,
    &Merge_put_LastColumn,
};
const IID* const kMergeAnswered[] = {&IID_IMerge};
const IID* const kMergePassable[] = {&IID_IMerge};
void* MergeEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFusion*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ProjectWeb_Load(IProjectWeb* self, VARIANT_BOOL WithSplash) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.Load(BoolOf(WithSplash));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_name(IProjectWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_put_name(IProjectWeb* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_ConnectionList(IProjectWeb* self, IConnectionList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ConnectionList();
    *result = static_cast<IConnectionList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_DW(IProjectWeb* self, IConnection** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DW();
    *result = static_cast<IConnection*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_UserList(IProjectWeb* self, IUserList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_UserList();
    *result = static_cast<IUserList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_DistributedDirectoryList(IProjectWeb* self, IDistributedDirectoryList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_DistributedDirectoryList();
    *result = static_cast<IDistributedDirectoryList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_KernfoldPath(IProjectWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_KernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_put_KernfoldPath(IProjectWeb* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.put_KernfoldPath(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_Delete(IProjectWeb* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_NameAndKernfoldPath(IProjectWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameAndKernfoldPath();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsProjectMessenger(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectMessenger();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_AsProjectMessenger(IProjectWeb* self, IProjectMessenger** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectMessenger();
    *result = static_cast<IProjectMessenger*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsProjectBuilder(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectBuilder();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_AsProjectBuilder(IProjectWeb* self, IProjectBuilder** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectBuilder();
    *result = static_cast<IProjectBuilder*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsETL(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsETL();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_put_IsETL(IProjectWeb* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.put_IsETL(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_LoadUserList(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    bool value = object.LoadUserList();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsProjectWeb(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsProjectWeb();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_AsProjectWeb(IProjectWeb* self, IProjectWeb** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsProjectWeb();
    *result = static_cast<IProjectWeb*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_LanguageList(IProjectWeb* self, ILanguageList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_LanguageList();
    *result = static_cast<ILanguageList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_SaveLanguageList(IProjectWeb* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.SaveLanguageList();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_I18nEntity(IProjectWeb* self, I18nType i18n, II18nEntity** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_I18nEntity(i18n);
    *result = static_cast<II18nEntity*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_Attributs(IProjectWeb* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Attributs();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_SaveProperties(IProjectWeb* self) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.SaveProperties();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_Report(IProjectWeb* self, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Report();
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_LoadWithUser(IProjectWeb* self, VARIANT_BOOL WithSplash, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.LoadWithUser(BoolOf(WithSplash), static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_ReportingList(IProjectWeb* self, IReportingList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ReportingList();
    *result = static_cast<IReportingList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_ReportingListWithUser(IProjectWeb* self, BSTR User, IReportingList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ReportingListWithUser(TextOf(User));
    *result = static_cast<IReportingList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_LoadReportingListWithUser(IProjectWeb* self, BSTR UserName) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.LoadReportingListWithUser(TextOf(UserName));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_LoadWithUserAsync(IProjectWeb* self, VARIANT_BOOL WithSplash, IUser* User) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.LoadWithUserAsync(BoolOf(WithSplash), static_cast<TzrUtilisateur*>(EngineOfArgument(User, IID_IUser, "IUser", "User", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsLoadWithUserAsyncBusy(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    bool value = object.get_IsLoadWithUserAsyncBusy();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsLoadWithUserAsyncError(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    bool value = object.get_IsLoadWithUserAsyncError();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_LoadWithUserAsyncErrorMessage(IProjectWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    std::string value = object.get_LoadWithUserAsyncErrorMessage();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_LoadReportingListWithUserAsync(IProjectWeb* self, BSTR UserName) {
  Call call(self);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    object.LiveEngine();
    object.LoadReportingListWithUserAsync(TextOf(UserName));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsLoadReportingListWithUserAsyncBusy(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    bool value = object.get_IsLoadReportingListWithUserAsyncBusy();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_IsLoadReportingListWithUserAsyncError(IProjectWeb* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    bool value = object.get_IsLoadReportingListWithUserAsyncError();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ProjectWeb_get_LoadReportingListWithUserErrorMessage(IProjectWeb* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self, Call::kUnlocked);
  try {
    auto& object = static_cast<ProjectWebBase&>(call.Object());
    std::string value = object.get_LoadReportingListWithUserErrorMessage();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IProjectWebVtbl kProjectWebVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ProjectWeb_Load,
    &ProjectWeb_get_name,
    &ProjectWeb_put_name,
    &ProjectWeb_get_ConnectionList,
    &ProjectWeb_get_DW,
    &ProjectWeb_get_UserList,
    &ProjectWeb_get_DistributedDirectoryList,
    &ProjectWeb_get_KernfoldPath,
    &ProjectWeb_put_KernfoldPath,
    &ProjectWeb_Delete,
    &ProjectWeb_get_NameAndKernfoldPath,
    &ProjectWeb_get_IsProjectMessenger,
    &ProjectWeb_get_AsProjectMessenger,
    &ProjectWeb_get_IsProjectBuilder,
    &ProjectWeb_get_AsProjectBuilder,
    &ProjectWeb_get_IsETL,
    &ProjectWeb_put_IsETL,
    &ProjectWeb_LoadUserList,
    &ProjectWeb_get_IsProjectWeb,
    &ProjectWeb_get_AsProjectWeb,
    &ProjectWeb_get_LanguageList,
    &ProjectWeb_SaveLanguageList,
    &ProjectWeb_get_I18nEntity,
    &ProjectWeb_get_Attributs,
    &ProjectWeb_SaveProperties,
    &ProjectWeb_get_Report,
    &ProjectWeb_LoadWithUser,
    &ProjectWeb_get_ReportingList,
    &ProjectWeb_get_ReportingListWithUser,
    &ProjectWeb_LoadReportingListWithUser,
    &ProjectWeb_LoadWithUserAsync,
    &ProjectWeb_get_IsLoadWithUserAsyncBusy,
    &ProjectWeb_get_IsLoadWithUserAsyncError,
    &ProjectWeb_get_LoadWithUserAsyncErrorMessage,
    &ProjectWeb_LoadReportingListWithUserAsync,
    &ProjectWeb_get_IsLoadReportingListWithUserAsyncBusy,
    &ProjectWeb_get_IsLoadReportingListWithUserAsyncError,
    &ProjectWeb_get_LoadReportingListWithUserErrorMessage,
};
const IID* const kProjectWebAnswered[] = {&IID_IProjectWeb, &IID_IProjectBuilder};
const IID* const kProjectWebPassable[] = {&IID_IProjectWeb, &IID_IProjectBuilder, &IID_IProject};
void* ProjectWebEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrProjetWeb*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrProjetBuilder*>(engine);
    case 2:
      return static_cast<TzrProjet*>(engine);
    default:
      return nullptr;
  }
}

HRESULT ReportList_get_ByIndex(IReportList* self, int32_t index, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_ByName(IReportList* self, BSTR name, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_Count(IReportList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_ByRowAndColumn(IReportList* self, int32_t Row, int32_t Column, IReport** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByRowAndColumn(Row, Column);
    *result = static_cast<IReport*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_NameByIndex(IReportList* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameByIndex(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_HasFieldAreaConditionVisible(IReportList* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_HasFieldAreaConditionVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportList_get_TypeByIndex(IReportList* self, int32_t index, ReportType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportListBase&>(call.Object());
    object.LiveEngine();
    ReportType value = object.get_TypeByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IReportListVtbl kReportListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ReportList_get_ByIndex,
    &ReportList_get_ByName,
    &ReportList_get_Count,
    &ReportList_get_ByRowAndColumn,
    &ReportList_get_NameByIndex,
    &ReportList_get_HasFieldAreaConditionVisible,
    &ReportList_get_TypeByIndex,
};
const IID* const kReportListAnswered[] = {&IID_IReportList};
const IID* const kReportListPassable[] = {&IID_IReportList};
void* ReportListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrReportList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT MergeList_get_ByIndex(IMergeList* self, int32_t index, IMerge** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IMerge*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT MergeList_get_Count(IMergeList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT MergeList_get_FirstRowByIndex(IMergeList* self, int32_t index, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstRowByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT MergeList_get_FirstColumnByIndex(IMergeList* self, int32_t index, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_FirstColumnByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT MergeList_get_LastRowByIndex(IMergeList* self, int32_t index, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LastRowByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT MergeList_get_LastColumnByIndex(IMergeList* self, int32_t index, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<MergeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_LastColumnByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IMergeListVtbl kMergeListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &MergeList_get_ByIndex,
    &MergeList_get_Count,
    &MergeList_get_FirstRowByIndex,
    &MergeList_get_FirstColumnByIndex,
    &MergeList_get_LastRowByIndex,
    &MergeList_get_LastColumnByIndex,
};
const IID* const kMergeListAnswered[] = {&IID_IMergeList};
const IID* const kMergeListPassable[] = {&IID_IMergeList};
void* MergeListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrFusionList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT PageList_get_ByIndex(IPageList* self, int32_t index, IPage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<PageListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IPage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT PageList_get_Count(IPageList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<PageListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IPageListVtbl kPageListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &PageList_get_ByIndex,
    &PageList_get_Count,
};
const IID* const kPageListAnswered[] = {&IID_IPageList};
const IID* const kPageListPassable[] = {&IID_IPageList};
void* PageListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrPageList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ReportingList_get_ByIndex(IReportingList* self, int32_t index, IReporting** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IReporting*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_get_Count(IReportingList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_get_ByName(IReportingList* self, BSTR name, IReporting** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByName(TextOf(name));
    *result = static_cast<IReporting*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_get_NameByIndex(IReportingList* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NameByIndex(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_get_DescriptionHTMLByIndex(IReportingList* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DescriptionHTMLByIndex(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_get_LoadErrorByIndex(IReportingList* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_LoadErrorByIndex(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT ReportingList_AddNew(IReportingList* self, BSTR name, IReporting** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<ReportingListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew(TextOf(name));
    *result = static_cast<IReporting*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IReportingListVtbl kReportingListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ReportingList_get_ByIndex,
    &ReportingList_get_Count,
    &ReportingList_get_ByName,
    &ReportingList_get_NameByIndex,
    &ReportingList_get_DescriptionHTMLByIndex,
    &ReportingList_get_LoadErrorByIndex,
    &ReportingList_AddNew,
};
const IID* const kReportingListAnswered[] = {&IID_IReportingList};
const IID* const kReportingListPassable[] = {&IID_IReportingList};
void* ReportingListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrReportingList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Alert_get_IsActive(IAlert* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsActive();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_IsActive(IAlert* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_IsActive(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_Operator(IAlert* self, OperatorAlertType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    OperatorAlertType value = object.get_Operator();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_Operator(IAlert* self, OperatorAlertType value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_Operator(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_Value1(IAlert* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value1();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_Value1(IAlert* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_Value1(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_Value2(IAlert* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_Value2(IAlert* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_Value2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_ValueNum1(IAlert* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ValueNum1();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_ValueNum1(IAlert* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_ValueNum1(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_ValueNum2(IAlert* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_ValueNum2();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_ValueNum2(IAlert* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_ValueNum2(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_Format(IAlert* self, ICellFormat** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_Format();
    *result = static_cast<ICellFormat*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_get_IsDisplayed(IAlert* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsDisplayed();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Alert_put_IsDisplayed(IAlert* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<AlertBase&>(call.Object());
    object.LiveEngine();
    object.put_IsDisplayed(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IAlertVtbl kAlertVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Alert_get_IsActive,
    &Alert_put_IsActive,
    &Alert_get_Operator,
    &Alert_put_Operator,
    &Alert_get_Value1,
    &Alert_put_Value1,
    &Alert_get_Value2,
    &Alert_put_Value2,
    &Alert_get_ValueNum1,
    &Alert_put_ValueNum1,
    &Alert_get_ValueNum2,
    &Alert_put_ValueNum2,
    &Alert_get_Format,
    &Alert_get_IsDisplayed,
    &Alert_put_IsDisplayed,
};
const IID* const kAlertAnswered[] = {&IID_IAlert};
const IID* const kAlertPassable[] = {&IID_IAlert};
void* AlertEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrAlerte*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Record__get_Value(IRecord_* self, int32_t index, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<Record_Base&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Value(index);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Record__get_CountValue(IRecord_* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<Record_Base&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_CountValue();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IRecord_Vtbl kRecord_Vtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Record__get_Value,
    &Record__get_CountValue,
};
const IID* const kRecord_Answered[] = {&IID_IRecord_};
const IID* const kRecord_Passable[] = {&IID_IRecord_};
void* Record_EngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrEnregistrement*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT RecordList_get_ByIndex(IRecordList* self, int32_t index, IRecord_** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<RecordListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IRecord_*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT RecordList_get_Count(IRecordList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<RecordListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT RecordList_get_RecordValue(IRecordList* self, int32_t indexRecord, int32_t IndexValue, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<RecordListBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_RecordValue(indexRecord, IndexValue);
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT RecordList_get_RecordCountValue(IRecordList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<RecordListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_RecordCountValue();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IRecordListVtbl kRecordListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &RecordList_get_ByIndex,
    &RecordList_get_Count,
    &RecordList_get_RecordValue,
    &RecordList_get_RecordCountValue,
};
const IID* const kRecordListAnswered[] = {&IID_IRecordList};
const IID* const kRecordListPassable[] = {&IID_IRecordList};
void* RecordListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrEnregistrementList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT Language_get_id(ILanguage* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<LanguageBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_id();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Language_get_name(ILanguage* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<LanguageBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Language_put_name(ILanguage* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<LanguageBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ILanguageVtbl kLanguageVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Language_get_id,
    &Language_get_name,
    &Language_put_name,
};
const IID* const kLanguageAnswered[] = {&IID_ILanguage};
const IID* const kLanguagePassable[] = {&IID_ILanguage};
void* LanguageEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrLangue*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT LanguageList_get_Count(ILanguageList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<LanguageListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT LanguageList_get_ByID(ILanguageList* self, BSTR id, ILanguage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<LanguageListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByID(TextOf(id));
    *result = static_cast<ILanguage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT LanguageList_get_ByIndex(ILanguageList* self, int32_t index, ILanguage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<LanguageListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<ILanguage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT LanguageList_AddNew(ILanguageList* self, BSTR id, BSTR name, ILanguage** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<LanguageListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.AddNew(TextOf(id), TextOf(name));
    *result = static_cast<ILanguage*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ILanguageListVtbl kLanguageListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &LanguageList_get_Count,
    &LanguageList_get_ByID,
    &LanguageList_get_ByIndex,
    &LanguageList_AddNew,
};
const IID* const kLanguageListAnswered[] = {&IID_ILanguageList};
const IID* const kLanguageListPassable[] = {&IID_ILanguageList};
void* LanguageListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrLangueList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}


const II18nEntityVtbl kI18nEntityVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
};
const IID* const kI18nEntityAnswered[] = {&IID_II18nEntity};
const IID* const kI18nEntityPassable[] = {&IID_II18nEntity};
void* I18nEntityEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrComponent*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT FieldConso_get_name(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_name();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_name(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_name(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_FieldType(IFieldConso* self, FieldType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    FieldType value = object.get_FieldType();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_FieldType(IFieldConso* self, FieldType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_FieldType(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Size(IFieldConso* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Size();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Size(IFieldConso* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Size(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_SQLName(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_SQLName();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_SQLName(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_SQLName(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_SourceTable(IFieldConso* self, ITable** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceTable();
    *result = static_cast<ITable*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_ValueList(IFieldConso* self, ITextList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ValueList();
    *result = static_cast<ITextList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_RefreshValueList(IFieldConso* self, BSTR* errorMessage, VARIANT_BOOL* result) {
  if (errorMessage == nullptr || result == nullptr) return E_POINTER;
  *errorMessage = nullptr;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string out_errorMessage{};
    bool value = object.RefreshValueList(out_errorMessage);
    *errorMessage = NewBstr(out_errorMessage);
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_Delete(IFieldConso* self) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.Delete();
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_SourceModel(IFieldConso* self, IModel** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceModel();
    *result = static_cast<IModel*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_AliasSQL(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_AliasSQL();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsFieldConso(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsFieldConso();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_AsFieldConso(IFieldConso* self, IFieldConso** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsFieldConso();
    *result = static_cast<IFieldConso*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Formula(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Formula();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Formula(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Formula(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Aggregation(IFieldConso* self, AggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    AggregationType value = object.get_Aggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Aggregation(IFieldConso* self, AggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Aggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Sort(IFieldConso* self, SortType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    SortType value = object.get_Sort();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Sort(IFieldConso* self, SortType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Sort(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsIndex(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsIndex();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsIndex(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsIndex(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsVisible(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsVisible();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsVisible(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsVisible(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsSQLNameCustomized(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsSQLNameCustomized();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsSQLNameCustomized(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsSQLNameCustomized(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_parentGroup(IFieldConso* self, IFieldBI** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_parentGroup();
    *result = static_cast<IFieldBI*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_parentGroup(IFieldConso* self, IFieldBI* value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_parentGroup(static_cast<TzrChampBI*>(EngineOfArgument(value, IID_IFieldBI, "IFieldBI", "value", true)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsCalculatedByDB(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsCalculatedByDB();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsCalculatedByDB(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsCalculatedByDB(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Qualification(IFieldConso* self, QualificationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    QualificationType value = object.get_Qualification();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Qualification(IFieldConso* self, QualificationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Qualification(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsGroup(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsGroup();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_AsField(IFieldConso* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_AsField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Description(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Description();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Description(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Description(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_SourceField(IFieldConso* self, IField** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_SourceField();
    *result = static_cast<IField*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_GetSourceFieldList(IFieldConso* self, IFieldList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.GetSourceFieldList();
    *result = static_cast<IFieldList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_FormulaAggregation(IFieldConso* self, FormulaAggregationType* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    FormulaAggregationType value = object.get_FormulaAggregation();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_FormulaAggregation(IFieldConso* self, FormulaAggregationType value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_FormulaAggregation(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsTotalCalculatedFromFormula(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsTotalCalculatedFromFormula();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsTotalCalculatedFromFormula(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsTotalCalculatedFromFormula(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_NumberFormat(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_NumberFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_NumberFormat(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_NumberFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_DisplayFormat(IFieldConso* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_DisplayFormat();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_DisplayFormat(IFieldConso* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_DisplayFormat(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_Translation(IFieldConso* self, BSTR id, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Translation(TextOf(id));
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_Translation(IFieldConso* self, BSTR id, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_Translation(TextOf(id), TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_get_IsPrimaryKey(IFieldConso* self, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    bool value = object.get_IsPrimaryKey();
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_put_IsPrimaryKey(IFieldConso* self, VARIANT_BOOL value) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.put_IsPrimaryKey(BoolOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_AddSourceField(IFieldConso* self, IField* SourceField) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.AddSourceField(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT FieldConso_RemoveSourceField(IFieldConso* self, IField* SourceField) {
  Call call(self);
  try {
    auto& object = static_cast<FieldConsoBase&>(call.Object());
    object.LiveEngine();
    object.RemoveSourceField(static_cast<TzrChamp*>(EngineOfArgument(SourceField, IID_IField, "IField", "SourceField", false)));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IFieldConsoVtbl kFieldConsoVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &FieldConso_get_name,
    &FieldConso_put_name,
    &FieldConso_get_FieldType,
    &FieldConso_put_FieldType,
    &FieldConso_get_Size,
    &FieldConso_put_Size,
    &FieldConso_get_SQLName,
    &FieldConso_put_SQLName,
    &FieldConso_get_SourceTable,
    &FieldConso_get_ValueList,
    &FieldConso_RefreshValueList,
    &FieldConso_Delete,
    &FieldConso_get_SourceModel,
    &FieldConso_get_AliasSQL,
    &FieldConso_get_IsFieldConso,
    &FieldConso_get_AsFieldConso,
    &FieldConso_get_Formula,
    &FieldConso_put_Formula,
    &FieldConso_get_Aggregation,
    &FieldConso_put_Aggregation,
    &FieldConso_get_Sort,
    &FieldConso_put_Sort,
    &FieldConso_get_IsIndex,
    &FieldConso_put_IsIndex,
    &FieldConso_get_IsVisible,
    &FieldConso_put_IsVisible,
    &FieldConso_get_IsSQLNameCustomized,
    &FieldConso_put_IsSQLNameCustomized,
    &FieldConso_get_parentGroup,
    &FieldConso_put_parentGroup,
    &FieldConso_get_IsCalculatedByDB,
    &FieldConso_put_IsCalculatedByDB,
    &FieldConso_get_Qualification,
    &FieldConso_put_Qualification,
    &FieldConso_get_IsGroup,
    &FieldConso_get_AsField,
    &FieldConso_get_Description,
    &FieldConso_put_Description,
    &FieldConso_get_SourceField,
    &FieldConso_GetSourceFieldList,
    &FieldConso_get_FormulaAggregation,
    &FieldConso_put_FormulaAggregation,
    &FieldConso_get_IsTotalCalculatedFromFormula,
    &FieldConso_put_IsTotalCalculatedFromFormula,
    &FieldConso_get_NumberFormat,
    &FieldConso_put_NumberFormat,
    &FieldConso_get_DisplayFormat,
    &FieldConso_put_DisplayFormat,
    &FieldConso_get_Translation,
    &FieldConso_put_Translation,
    &FieldConso_get_IsPrimaryKey,
    &FieldConso_put_IsPrimaryKey,
    &FieldConso_AddSourceField,
    &FieldConso_RemoveSourceField,
};
const IID* const kFieldConsoAnswered[] = {&IID_IFieldConso, &IID_IFieldBI};
const IID* const kFieldConsoPassable[] = {&IID_IFieldConso, &IID_IFieldBI, &IID_IField};
void* FieldConsoEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrChampConso*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    case 1:
      return static_cast<TzrChampBI*>(engine);
    case 2:
      return static_cast<TzrChamp*>(engine);
    default:
      return nullptr;
  }
}

HRESULT Size_get_Size(ISize* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<SizeBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Size();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT Size_put_Size(ISize* self, int32_t value) {
  Call call(self);
  try {
    auto& object = static_cast<SizeBase&>(call.Object());
    object.LiveEngine();
    object.put_Size(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ISizeVtbl kSizeVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &Size_get_Size,
    &Size_put_Size,
};
const IID* const kSizeAnswered[] = {&IID_ISize};
const IID* const kSizePassable[] = {&IID_ISize};
void* SizeEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTaille*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT SizeList_get_ByIndex(ISizeList* self, int32_t index, ISize** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<SizeListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<ISize*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT SizeList_get_Count(ISizeList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<SizeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT SizeList_get_SizeByIndex(ISizeList* self, int32_t index, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<SizeListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_SizeByIndex(index);
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ISizeListVtbl kSizeListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &SizeList_get_ByIndex,
    &SizeList_get_Count,
    &SizeList_get_SizeByIndex,
};
const IID* const kSizeListAnswered[] = {&IID_ISizeList};
const IID* const kSizeListPassable[] = {&IID_ISizeList};
void* SizeListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrTailleList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT TransfoWizard_get_Else_(ITransfoWizard* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TransfoWizardBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Else_();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TransfoWizard_put_Else_(ITransfoWizard* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<TransfoWizardBase&>(call.Object());
    object.LiveEngine();
    object.put_Else_(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT TransfoWizard_get_IfThenList(ITransfoWizard* self, IIfThenList** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<TransfoWizardBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_IfThenList();
    *result = static_cast<IIfThenList*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const ITransfoWizardVtbl kTransfoWizardVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &TransfoWizard_get_Else_,
    &TransfoWizard_put_Else_,
    &TransfoWizard_get_IfThenList,
};
const IID* const kTransfoWizardAnswered[] = {&IID_ITransfoWizard};
const IID* const kTransfoWizardPassable[] = {&IID_ITransfoWizard};
void* TransfoWizardEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrAssistantTransfo*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT IfThen_get_If_(IIfThen* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<IfThenBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_If_();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT IfThen_put_If_(IIfThen* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<IfThenBase&>(call.Object());
    object.LiveEngine();
    object.put_If_(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT IfThen_get_Then_(IIfThen* self, BSTR* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<IfThenBase&>(call.Object());
    object.LiveEngine();
    std::string value = object.get_Then_();
    *result = NewBstr(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT IfThen_put_Then_(IIfThen* self, BSTR value) {
  Call call(self);
  try {
    auto& object = static_cast<IfThenBase&>(call.Object());
    object.LiveEngine();
    object.put_Then_(TextOf(value));
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IIfThenVtbl kIfThenVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &IfThen_get_If_,
    &IfThen_put_If_,
    &IfThen_get_Then_,
    &IfThen_put_Then_,
};
const IID* const kIfThenAnswered[] = {&IID_IIfThen};
const IID* const kIfThenPassable[] = {&IID_IIfThen};
void* IfThenEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrSiAlors*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT IfThenList_get_ByIndex(IIfThenList* self, int32_t index, IIfThen** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  Call call(self);
  try {
    auto& object = static_cast<IfThenListBase&>(call.Object());
    object.LiveEngine();
    vantelo::automation::Ref value = object.get_ByIndex(index);
    *result = static_cast<IIfThen*>(value.ReleaseFace());
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}
HRESULT IfThenList_get_Count(IIfThenList* self, int32_t* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<IfThenListBase&>(call.Object());
    object.LiveEngine();
    int32_t value = object.get_Count();
    *result = value;
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IIfThenListVtbl kIfThenListVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &IfThenList_get_ByIndex,
    &IfThenList_get_Count,
};
const IID* const kIfThenListAnswered[] = {&IID_IIfThenList};
const IID* const kIfThenListPassable[] = {&IID_IIfThenList};
void* IfThenListEngineAs(const Wrapper& wrapper, std::size_t level) {
  auto* engine = static_cast<TzrSiAlorsList*>(wrapper.Handle().Get());
  switch (level) {
    case 0:
      return engine;
    default:
      return nullptr;
  }
}

HRESULT ETL_Execute(IETL* self, IModel* Model, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  *result = {};
  Call call(self);
  try {
    auto& object = static_cast<ETLBase&>(call.Object());
    bool value = object.Execute(static_cast<TzrModele*>(EngineOfArgument(Model, IID_IModel, "IModel", "Model", true)));
    *result = ToVariantBool(value);
    return S_OK;
  } catch (...) {
    return call.Failed();
  }
}

const IETLVtbl kETLVtbl = {
    [](auto* self, const IID* iid, void** object) { return QueryInterface(self, iid, object); },
    [](auto* self) { return AddRef(self); },
    [](auto* self) { return Release(self); },
    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },
    [](auto* self, uint32_t index, LCID locale, void** info) {
      return GetTypeInfo(self, index, locale, info);
    },
    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {
      return GetIDsOfNames(self, reserved, names, count, locale, ids);
    },
    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,
       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);
    },
    &ETL_Execute,
};
const IID* const kETLAnswered[] = {&IID_IETL};
const IID* const kETLPassable[] = {&IID_IETL};
void* ETLEngineAs(const Wrapper& wrapper, std::size_t level) {
  return level == 0 ? wrapper.Handle().Get() : nullptr;
}

}  // namespace

const ClassRecord kConnectionListClass = {"ConnectionList", "Vantelo.ConnectionList", &IID_IConnectionList, kConnectionListAnswered, 1, kConnectionListPassable, 1, &VtaDispatch_IConnectionList, &kConnectionListVtbl, &ConnectionListEngineAs, nullptr, &CLSID_ConnectionList, "TComConnectionList Objet"};
const ClassRecord kConnectionClass = {"Connection", "Vantelo.Connection", &IID_IConnection, kConnectionAnswered, 1, kConnectionPassable, 1, &VtaDispatch_IConnection, &kConnectionVtbl, &ConnectionEngineAs, nullptr, &CLSID_Connection, "TComConnection Objet"};
const ClassRecord kUserListClass = {"UserList", "Vantelo.UserList", &IID_IUserList, kUserListAnswered, 1, kUserListPassable, 1, &VtaDispatch_IUserList, &kUserListVtbl, &UserListEngineAs, nullptr, &CLSID_UserList, "CoUtilisateurList Objet"};
const ClassRecord kUserClass = {"User", "Vantelo.User", &IID_IUser, kUserAnswered, 1, kUserPassable, 1, &VtaDispatch_IUser, &kUserVtbl, &UserEngineAs, nullptr, &CLSID_User, "CoUtilisateur Objet"};
const ClassRecord kApplicationDataClass = {"ApplicationData", "Vantelo.ApplicationData", &IID_IApplicationData, kApplicationDataAnswered, 1, kApplicationDataPassable, 1, &VtaDispatch_IApplicationData, &kApplicationDataVtbl, &ApplicationDataEngineAs, nullptr, &CLSID_ApplicationData, "ApplicationData Objet"};
const ClassRecord kModelListClass = {"ModelList", "Vantelo.ModelList", &IID_IModelList, kModelListAnswered, 1, kModelListPassable, 1, &VtaDispatch_IModelList, &kModelListVtbl, &ModelListEngineAs, nullptr, &CLSID_ModelList, "ModeleList Objet"};
const ClassRecord kModelClass = {"Model", "Vantelo.Model", &IID_IModel, kModelAnswered, 1, kModelPassable, 1, &VtaDispatch_IModel, &kModelVtbl, &ModelEngineAs, nullptr, &CLSID_Model, "Modele Objet"};
const ClassRecord kTableListClass = {"TableList", "Vantelo.TableList", &IID_ITableList, kTableListAnswered, 1, kTableListPassable, 1, &VtaDispatch_ITableList, &kTableListVtbl, &TableListEngineAs, nullptr, &CLSID_TableList, "TableList Objet"};
const ClassRecord kTableClass = {"Table", "Vantelo.Table", &IID_ITable, kTableAnswered, 1, kTablePassable, 1, &VtaDispatch_ITable, &kTableVtbl, &TableEngineAs, nullptr, &CLSID_Table, "Table Objet"};
const ClassRecord kFieldListClass = {"FieldList", "Vantelo.FieldList", &IID_IFieldList, kFieldListAnswered, 1, kFieldListPassable, 1, &VtaDispatch_IFieldList, &kFieldListVtbl, &FieldListEngineAs, nullptr, &CLSID_FieldList, "ChampList Objet"};
const ClassRecord kFieldClass = {"Field", "Vantelo.Field", &IID_IField, kFieldAnswered, 1, kFieldPassable, 1, &VtaDispatch_IField, &kFieldVtbl, &FieldEngineAs, nullptr, &CLSID_Field, "Champ Objet"};
const ClassRecord kDistributedDirectoryListClass = {"DistributedDirectoryList", "Vantelo.DistributedDirectoryList", &IID_IDistributedDirectoryList, kDistributedDirectoryListAnswered, 1, kDistributedDirectoryListPassable, 1, &VtaDispatch_IDistributedDirectoryList, &kDistributedDirectoryListVtbl, &DistributedDirectoryListEngineAs, nullptr, &CLSID_DistributedDirectoryList, "DossierDiffuseList Objet"};
const ClassRecord kDistributedDirectoryClass = {"DistributedDirectory", "Vantelo.DistributedDirectory", &IID_IDistributedDirectory, kDistributedDirectoryAnswered, 1, kDistributedDirectoryPassable, 1, &VtaDispatch_IDistributedDirectory, &kDistributedDirectoryVtbl, &DistributedDirectoryEngineAs, nullptr, &CLSID_DistributedDirectory, "DossierDiffuse Objet"};
const ClassRecord kFieldBIClass = {"FieldBI", "Vantelo.FieldBI", &IID_IFieldBI, kFieldBIAnswered, 2, kFieldBIPassable, 2, &VtaDispatch_IFieldBI, &kFieldBIVtbl, &FieldBIEngineAs, nullptr, &CLSID_FieldBI, "FieldBI Objet"};
const ClassRecord kJoinListClass = {"JoinList", "Vantelo.JoinList", &IID_IJoinList, kJoinListAnswered, 1, kJoinListPassable, 1, &VtaDispatch_IJoinList, &kJoinListVtbl, &JoinListEngineAs, nullptr, &CLSID_JoinList, "JoinList Objet"};
const ClassRecord kJoinClass = {"Join", "Vantelo.Join", &IID_IJoin, kJoinAnswered, 1, kJoinPassable, 1, &VtaDispatch_IJoin, &kJoinVtbl, &JoinEngineAs, nullptr, &CLSID_Join, "Join Objet"};
const ClassRecord kFilterListClass = {"FilterList", "Vantelo.FilterList", &IID_IFilterList, kFilterListAnswered, 1, kFilterListPassable, 1, &VtaDispatch_IFilterList, &kFilterListVtbl, &FilterListEngineAs, nullptr, &CLSID_FilterList, "FilterList Objet"};
const ClassRecord kFilterGeneralClass = {"FilterGeneral", "Vantelo.FilterGeneral", &IID_IFilterGeneral, kFilterGeneralAnswered, 1, kFilterGeneralPassable, 1, &VtaDispatch_IFilterGeneral, &kFilterGeneralVtbl, &FilterGeneralEngineAs, nullptr, &CLSID_FilterGeneral, "Filter Objet"};
const ClassRecord kFilterGroupClass = {"FilterGroup", "Vantelo.FilterGroup", &IID_IFilterGroup, kFilterGroupAnswered, 1, kFilterGroupPassable, 2, &VtaDispatch_IFilterGroup, &kFilterGroupVtbl, &FilterGroupEngineAs, nullptr, &CLSID_FilterGroup, "FilterGroup Objet"};
const ClassRecord kFilterClass = {"Filter", "Vantelo.Filter", &IID_IFilter, kFilterAnswered, 1, kFilterPassable, 2, &VtaDispatch_IFilter, &kFilterVtbl, &FilterEngineAs, nullptr, &CLSID_Filter, "Filter Objet"};
const ClassRecord kAuthorizedModelListClass = {"AuthorizedModelList", "Vantelo.AuthorizedModelList", &IID_IAuthorizedModelList, kAuthorizedModelListAnswered, 1, kAuthorizedModelListPassable, 1, &VtaDispatch_IAuthorizedModelList, &kAuthorizedModelListVtbl, &AuthorizedModelListEngineAs, nullptr, &CLSID_AuthorizedModelList, "AuthorizedModelList Objet"};
const ClassRecord kAuthorizedModelClass = {"AuthorizedModel", "Vantelo.AuthorizedModel", &IID_IAuthorizedModel, kAuthorizedModelAnswered, 1, kAuthorizedModelPassable, 1, &VtaDispatch_IAuthorizedModel, &kAuthorizedModelVtbl, &AuthorizedModelEngineAs, nullptr, &CLSID_AuthorizedModel, "AuthorizedModel Objet"};
const ClassRecord kTextModelClass = {"TextModel", "Vantelo.TextModel", &IID_ITextModel, kTextModelAnswered, 1, kTextModelPassable, 2, &VtaDispatch_ITextModel, &kTextModelVtbl, &TextModelEngineAs, nullptr, &CLSID_TextModel, "TextModel Objet"};
const ClassRecord kExcelModelClass = {"ExcelModel", "Vantelo.ExcelModel", &IID_IExcelModel, kExcelModelAnswered, 1, kExcelModelPassable, 2, &VtaDispatch_IExcelModel, &kExcelModelVtbl, &ExcelModelEngineAs, nullptr, &CLSID_ExcelModel, "ExcelModel Objet"};
const ClassRecord kTextListClass = {"TextList", "Vantelo.TextList", &IID_ITextList, kTextListAnswered, 1, kTextListPassable, 1, &VtaDispatch_ITextList, &kTextListVtbl, &TextListEngineAs, nullptr, &CLSID_TextList, "TextList Objet"};
const ClassRecord kProjectListClass = {"ProjectList", "Vantelo.ProjectList", &IID_IProjectList, kProjectListAnswered, 1, kProjectListPassable, 1, &VtaDispatch_IProjectList, &kProjectListVtbl, &ProjectListEngineAs, nullptr, &CLSID_ProjectList, "ProjectList Objet"};
const ClassRecord kProjectClass = {"Project", "Vantelo.Project", &IID_IProject, kProjectAnswered, 1, kProjectPassable, 1, &VtaDispatch_IProject, &kProjectVtbl, &ProjectEngineAs, nullptr, &CLSID_Project, "Project Objet"};
const ClassRecord kApplicationBuilderClass = {"ApplicationBuilder", "Vantelo.ApplicationBuilder", &IID_IApplicationBuilder, kApplicationBuilderAnswered, 1, kApplicationBuilderPassable, 1, &VtaDispatch_IApplicationBuilder, &kApplicationBuilderVtbl, &ApplicationBuilderEngineAs, nullptr, &CLSID_ApplicationBuilder, "ApplicationBuilder Objet"};
const ClassRecord kProjectBuilderClass = {"ProjectBuilder", "Vantelo.ProjectBuilder", &IID_IProjectBuilder, kProjectBuilderAnswered, 2, kProjectBuilderPassable, 2, &VtaDispatch_IProjectBuilder, &kProjectBuilderVtbl, &ProjectBuilderEngineAs, nullptr, &CLSID_ProjectBuilder, "ProjectBuilder Objet"};
const ClassRecord kReportClass = {"Report", "Vantelo.Report", &IID_IReport, kReportAnswered, 1, kReportPassable, 1, &VtaDispatch_IReport, &kReportVtbl, &ReportEngineAs, nullptr, &CLSID_Report, "Report Objet"};
const ClassRecord kFieldReportClass = {"FieldReport", "Vantelo.FieldReport", &IID_IFieldReport, kFieldReportAnswered, 2, kFieldReportPassable, 3, &VtaDispatch_IFieldReport, &kFieldReportVtbl, &FieldReportEngineAs, nullptr, &CLSID_FieldReport, "FieldReport Objet"};
const ClassRecord kFieldReportListClass = {"FieldReportList", "Vantelo.FieldReportList", &IID_IFieldReportList, kFieldReportListAnswered, 1, kFieldReportListPassable, 1, &VtaDispatch_IFieldReportList, &kFieldReportListVtbl, &FieldReportListEngineAs, nullptr, &CLSID_FieldReportList, "FieldReportList Objet"};
const ClassRecord kCellFormatClass = {"CellFormat", "Vantelo.CellFormat", &IID_ICellFormat, kCellFormatAnswered, 1, kCellFormatPassable, 1, &VtaDispatch_ICellFormat, &kCellFormatVtbl, &CellFormatEngineAs, nullptr, &CLSID_CellFormat, "CellFormat Objet"};
const ClassRecord kCellClass = {"Cell", "Vantelo.Cell", &IID_ICell, kCellAnswered, 1, kCellPassable, 1, &VtaDispatch_ICell, &kCellVtbl, &CellEngineAs, nullptr, &CLSID_Cell, "Cell Objet"};
const ClassRecord kCellArrayClass = {"CellArray", "Vantelo.CellArray", &IID_ICellArray, kCellArrayAnswered, 1, kCellArrayPassable, 1, &VtaDispatch_ICellArray, &kCellArrayVtbl, &CellArrayEngineAs, nullptr, &CLSID_CellArray, "CellArray Objet"};
const ClassRecord kBreakingCellArrayClass = {"BreakingCellArray", "Vantelo.BreakingCellArray", &IID_IBreakingCellArray, kBreakingCellArrayAnswered, 1, kBreakingCellArrayPassable, 1, &VtaDispatch_IBreakingCellArray, &kBreakingCellArrayVtbl, &BreakingCellArrayEngineAs, nullptr, &CLSID_BreakingCellArray, "BreakingCellArray Objet"};
const ClassRecord kFieldBIListClass = {"FieldBIList", "Vantelo.FieldBIList", &IID_IFieldBIList, kFieldBIListAnswered, 1, kFieldBIListPassable, 1, &VtaDispatch_IFieldBIList, &kFieldBIListVtbl, &FieldBIListEngineAs, nullptr, &CLSID_FieldBIList, "FieldBIList Objet"};
const ClassRecord kApplicationMessengerClass = {"ApplicationMessenger", "Vantelo.ApplicationMessenger", &IID_IApplicationMessenger, kApplicationMessengerAnswered, 1, kApplicationMessengerPassable, 1, &VtaDispatch_IApplicationMessenger, &kApplicationMessengerVtbl, &ApplicationMessengerEngineAs, nullptr, &CLSID_ApplicationMessenger, "ApplicationMessenger Objet"};
const ClassRecord kProjectMessengerClass = {"ProjectMessenger", "Vantelo.ProjectMessenger", &IID_IProjectMessenger, kProjectMessengerAnswered, 2, kProjectMessengerPassable, 2, &VtaDispatch_IProjectMessenger, &kProjectMessengerVtbl, &ProjectMessengerEngineAs, nullptr, &CLSID_ProjectMessenger, "ProjectMessenger Objet"};
const ClassRecord kDiffusionClass = {"Diffusion", "Vantelo.Diffusion", &IID_IDiffusion, kDiffusionAnswered, 1, kDiffusionPassable, 1, &VtaDispatch_IDiffusion, &kDiffusionVtbl, &DiffusionEngineAs, nullptr, &CLSID_Diffusion, "Diffusion Objet"};
const ClassRecord kDiffusionListClass = {"DiffusionList", "Vantelo.DiffusionList", &IID_IDiffusionList, kDiffusionListAnswered, 1, kDiffusionListPassable, 1, &VtaDispatch_IDiffusionList, &kDiffusionListVtbl, &DiffusionListEngineAs, nullptr, &CLSID_DiffusionList, "DiffusionList Objet"};
const ClassRecord kConsoModelClass = {"ConsoModel", "Vantelo.ConsoModel", &IID_IConsoModel, kConsoModelAnswered, 1, kConsoModelPassable, 2, &VtaDispatch_IConsoModel, &kConsoModelVtbl, &ConsoModelEngineAs, nullptr, &CLSID_ConsoModel, "ConsoModel Objet"};
const ClassRecord kQueryClass = {"Query", "Vantelo.Query", &IID_IQuery, kQueryAnswered, 1, kQueryPassable, 1, &VtaDispatch_IQuery, &kQueryVtbl, &QueryEngineAs, nullptr, &CLSID_Query, "Query Objet"};
const ClassRecord kQueryListClass = {"QueryList", "Vantelo.QueryList", &IID_IQueryList, kQueryListAnswered, 1, kQueryListPassable, 1, &VtaDispatch_IQueryList, &kQueryListVtbl, &QueryListEngineAs, nullptr, &CLSID_QueryList, "QueryList Objet"};
const ClassRecord kVirtualLinkClass = {"VirtualLink", "Vantelo.VirtualLink", &IID_IVirtualLink, kVirtualLinkAnswered, 1, kVirtualLinkPassable, 1, &VtaDispatch_IVirtualLink, &kVirtualLinkVtbl, &VirtualLinkEngineAs, nullptr, &CLSID_VirtualLink, "VirtualLink Objet"};
const ClassRecord kVirtualLinkListClass = {"VirtualLinkList", "Vantelo.VirtualLinkList", &IID_IVirtualLinkList, kVirtualLinkListAnswered, 1, kVirtualLinkListPassable, 1, &VtaDispatch_IVirtualLinkList, &kVirtualLinkListVtbl, &VirtualLinkListEngineAs, nullptr, &CLSID_VirtualLinkList, "VirtualLinkList Objet"};
const ClassRecord kFilterReportClass = {"FilterReport", "Vantelo.FilterReport", &IID_IFilterReport, kFilterReportAnswered, 2, kFilterReportPassable, 3, &VtaDispatch_IFilterReport, &kFilterReportVtbl, &FilterReportEngineAs, nullptr, &CLSID_FilterReport, "FilterReport Objet"};
const ClassRecord kApplicationIntakeClass = {"ApplicationIntake", "Vantelo.ApplicationIntake", &IID_IApplicationIntake, kApplicationIntakeAnswered, 1, kApplicationIntakePassable, 1, &VtaDispatch_IApplicationIntake, &kApplicationIntakeVtbl, &ApplicationIntakeEngineAs, nullptr, &CLSID_ApplicationIntake, "ApplicationIntake Objet"};
const ClassRecord kPreferenceDataClass = {"PreferenceData", "Vantelo.PreferenceData", &IID_IPreferenceData, kPreferenceDataAnswered, 1, kPreferenceDataPassable, 1, &VtaDispatch_IPreferenceData, &kPreferenceDataVtbl, &PreferenceDataEngineAs, nullptr, &CLSID_PreferenceData, "PreferenceData Objet"};
const ClassRecord kPreferenceBuilderClass = {"PreferenceBuilder", "Vantelo.PreferenceBuilder", &IID_IPreferenceBuilder, kPreferenceBuilderAnswered, 1, kPreferenceBuilderPassable, 1, &VtaDispatch_IPreferenceBuilder, &kPreferenceBuilderVtbl, &PreferenceBuilderEngineAs, nullptr, &CLSID_PreferenceBuilder, "PreferenceBuilder Objet"};
const ClassRecord kApplicationWebClass = {"ApplicationWeb", "Vantelo.ApplicationWeb", &IID_IApplicationWeb, kApplicationWebAnswered, 1, kApplicationWebPassable, 1, &VtaDispatch_IApplicationWeb, &kApplicationWebVtbl, &ApplicationWebEngineAs, nullptr, &CLSID_ApplicationWeb, "ApplicationWeb Objet"};
const ClassRecord kReportingClass = {"Reporting", "Vantelo.Reporting", &IID_IReporting, kReportingAnswered, 1, kReportingPassable, 1, &VtaDispatch_IReporting, &kReportingVtbl, &ReportingEngineAs, nullptr, &CLSID_Reporting, "Page Objet"};
const ClassRecord kPageClass = {"Page", "Vantelo.Page", &IID_IPage, kPageAnswered, 1, kPagePassable, 1, &VtaDispatch_IPage, &kPageVtbl, &PageEngineAs, nullptr, &CLSID_Page, "Tab Objet"};
const ClassRecord kMergeClass = {"Merge", "Vantelo.Merge", &IID_IMerge, kMergeAnswered, 1, kMergePassable, 1, &VtaDispatch_IMerge, &kMergeVtbl, &MergeEngineAs, nullptr, &CLSID_Merge, "Merge Objet"};
const ClassRecord kProjectWebClass = {"ProjectWeb", "Vantelo.ProjectWeb", &IID_IProjectWeb, kProjectWebAnswered, 2, kProjectWebPassable, 3, &VtaDispatch_IProjectWeb, &kProjectWebVtbl, &ProjectWebEngineAs, nullptr, &CLSID_ProjectWeb, "ProjectWeb Objet"};
const ClassRecord kReportListClass = {"ReportList", "Vantelo.ReportList", &IID_IReportList, kReportListAnswered, 1, kReportListPassable, 1, &VtaDispatch_IReportList, &kReportListVtbl, &ReportListEngineAs, nullptr, &CLSID_ReportList, "ReportList Objet"};
const ClassRecord kMergeListClass = {"MergeList", "Vantelo.MergeList", &IID_IMergeList, kMergeListAnswered, 1, kMergeListPassable, 1, &VtaDispatch_IMergeList, &kMergeListVtbl, &MergeListEngineAs, nullptr, &CLSID_MergeList, "MergeList Objet"};
const ClassRecord kPageListClass = {"PageList", "Vantelo.PageList", &IID_IPageList, kPageListAnswered, 1, kPageListPassable, 1, &VtaDispatch_IPageList, &kPageListVtbl, &PageListEngineAs, nullptr, &CLSID_PageList, "TabList Objet"};
const ClassRecord kReportingListClass = {"ReportingList", "Vantelo.ReportingList", &IID_IReportingList, kReportingListAnswered, 1, kReportingListPassable, 1, &VtaDispatch_IReportingList, &kReportingListVtbl, &ReportingListEngineAs, nullptr, &CLSID_ReportingList, "PageList Objet"};
const ClassRecord kAlertClass = {"Alert", "Vantelo.Alert", &IID_IAlert, kAlertAnswered, 1, kAlertPassable, 1, &VtaDispatch_IAlert, &kAlertVtbl, &AlertEngineAs, nullptr, &CLSID_Alert, "Alert Objet"};
const ClassRecord kRecord_Class = {"Record_", "Vantelo.Record_", &IID_IRecord_, kRecord_Answered, 1, kRecord_Passable, 1, &VtaDispatch_IRecord_, &kRecord_Vtbl, &Record_EngineAs, nullptr, &CLSID_Record_, "Record_ Objet"};
const ClassRecord kRecordListClass = {"RecordList", "Vantelo.RecordList", &IID_IRecordList, kRecordListAnswered, 1, kRecordListPassable, 1, &VtaDispatch_IRecordList, &kRecordListVtbl, &RecordListEngineAs, nullptr, &CLSID_RecordList, "RecordList Objet"};
const ClassRecord kLanguageClass = {"Language", "Vantelo.Language", &IID_ILanguage, kLanguageAnswered, 1, kLanguagePassable, 1, &VtaDispatch_ILanguage, &kLanguageVtbl, &LanguageEngineAs, nullptr, &CLSID_Language, "Language Objet"};
const ClassRecord kLanguageListClass = {"LanguageList", "Vantelo.LanguageList", &IID_ILanguageList, kLanguageListAnswered, 1, kLanguageListPassable, 1, &VtaDispatch_ILanguageList, &kLanguageListVtbl, &LanguageListEngineAs, nullptr, &CLSID_LanguageList, "LanguageList Objet"};
const ClassRecord kI18nEntityClass = {"I18nEntity", "Vantelo.I18nEntity", &IID_II18nEntity, kI18nEntityAnswered, 1, kI18nEntityPassable, 1, &VtaDispatch_II18nEntity, &kI18nEntityVtbl, &I18nEntityEngineAs, nullptr, &CLSID_I18nEntity, "I18nEntity Objet"};
const ClassRecord kFieldConsoClass = {"FieldConso", "Vantelo.FieldConso", &IID_IFieldConso, kFieldConsoAnswered, 2, kFieldConsoPassable, 3, &VtaDispatch_IFieldConso, &kFieldConsoVtbl, &FieldConsoEngineAs, nullptr, &CLSID_FieldConso, "FieldConso Objet"};
const ClassRecord kSizeClass = {"Size", "Vantelo.Size", &IID_ISize, kSizeAnswered, 1, kSizePassable, 1, &VtaDispatch_ISize, &kSizeVtbl, &SizeEngineAs, nullptr, &CLSID_Size, "Size Objet"};
const ClassRecord kSizeListClass = {"SizeList", "Vantelo.SizeList", &IID_ISizeList, kSizeListAnswered, 1, kSizeListPassable, 1, &VtaDispatch_ISizeList, &kSizeListVtbl, &SizeListEngineAs, nullptr, &CLSID_SizeList, "SizeList Objet"};
const ClassRecord kTransfoWizardClass = {"TransfoWizard", "Vantelo.TransfoWizard", &IID_ITransfoWizard, kTransfoWizardAnswered, 1, kTransfoWizardPassable, 1, &VtaDispatch_ITransfoWizard, &kTransfoWizardVtbl, &TransfoWizardEngineAs, nullptr, &CLSID_TransfoWizard, "TransfoWizard Objet"};
const ClassRecord kIfThenClass = {"IfThen", "Vantelo.IfThen", &IID_IIfThen, kIfThenAnswered, 1, kIfThenPassable, 1, &VtaDispatch_IIfThen, &kIfThenVtbl, &IfThenEngineAs, nullptr, &CLSID_IfThen, "IfThen Objet"};
const ClassRecord kIfThenListClass = {"IfThenList", "Vantelo.IfThenList", &IID_IIfThenList, kIfThenListAnswered, 1, kIfThenListPassable, 1, &VtaDispatch_IIfThenList, &kIfThenListVtbl, &IfThenListEngineAs, nullptr, &CLSID_IfThenList, "IfThenList Objet"};
const ClassRecord kETLClass = {"ETL", "Vantelo.ETL", &IID_IETL, kETLAnswered, 1, kETLPassable, 1, &VtaDispatch_IETL, &kETLVtbl, &ETLEngineAs, nullptr, &CLSID_ETL, "ETL"};

namespace {

const ClassRecord* const kClasses[] = {
    &kConnectionListClass,
    &kConnectionClass,
    &kUserListClass,
    &kUserClass,
    &kApplicationDataClass,
    &kModelListClass,
    &kModelClass,
    &kTableListClass,
    &kTableClass,
    &kFieldListClass,
    &kFieldClass,
    &kDistributedDirectoryListClass,
    &kDistributedDirectoryClass,
    &kFieldBIClass,
    &kJoinListClass,
    &kJoinClass,
    &kFilterListClass,
    &kFilterGeneralClass,
    &kFilterGroupClass,
    &kFilterClass,
    &kAuthorizedModelListClass,
    &kAuthorizedModelClass,
    &kTextModelClass,
    &kExcelModelClass,
    &kTextListClass,
    &kProjectListClass,
    &kProjectClass,
    &kApplicationBuilderClass,
    &kProjectBuilderClass,
    &kReportClass,
    &kFieldReportClass,
    &kFieldReportListClass,
    &kCellFormatClass,
    &kCellClass,
    &kCellArrayClass,
    &kBreakingCellArrayClass,
    &kFieldBIListClass,
    &kApplicationMessengerClass,
    &kProjectMessengerClass,
    &kDiffusionClass,
    &kDiffusionListClass,
    &kConsoModelClass,
    &kQueryClass,
    &kQueryListClass,
    &kVirtualLinkClass,
    &kVirtualLinkListClass,
    &kFilterReportClass,
    &kApplicationIntakeClass,
    &kPreferenceDataClass,
    &kPreferenceBuilderClass,
    &kApplicationWebClass,
    &kReportingClass,
    &kPageClass,
    &kMergeClass,
    &kProjectWebClass,
    &kReportListClass,
    &kMergeListClass,
    &kPageListClass,
    &kReportingListClass,
    &kAlertClass,
    &kRecord_Class,
    &kRecordListClass,
    &kLanguageClass,
    &kLanguageListClass,
    &kI18nEntityClass,
    &kFieldConsoClass,
    &kSizeClass,
    &kSizeListClass,
    &kTransfoWizardClass,
    &kIfThenClass,
    &kIfThenListClass,
    &kETLClass,
};

// Faces of the library's classes are accepted as arguments from the moment it is loaded.
const bool kRegistered = (RegisterClasses(kClasses, std::size(kClasses)), true);

}  // namespace

const ClassRecord* FindClass(std::string_view name) {
  for (const ClassRecord* record : kClasses) {
    if (name == record->name) return record;
  }
  return nullptr;
}

Ref MakeNotBuilt(const ClassRecord& record) {
  return Ref(new Wrapper(record, EngineHandle()));
}

}  // namespace vantelo::automation::vantelo_classes
