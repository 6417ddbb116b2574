/* Generated from the Vantelo automation schema: edit the schema, not this file. */
#ifndef VANTELO_AUTOMATION_H
#define VANTELO_AUTOMATION_H

#include "automation/AutomationRuntime.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Constants that a client may leave unused. */
#define VTA_CONSTANT static const __attribute__((unused))

VTA_CONSTANT GUID LIBID_Vantelo = {0x72689376, 0x246B, 0x4679, {0x99, 0x8A, 0xF0, 0xB9, 0x31, 0xC5, 0x20, 0xD5}};
VTA_CONSTANT IID IID_IConnectionList = {0x0E71004D, 0x5E9C, 0x5534, {0xB6, 0xD5, 0x78, 0x84, 0xBA, 0x61, 0x24, 0x32}};
VTA_CONSTANT IID IID_IConnection = {0x06955728, 0xDD34, 0x5FCE, {0x91, 0xD5, 0x9B, 0xD6, 0xB3, 0x86, 0x3D, 0xC1}};
VTA_CONSTANT IID IID_IUserList = {0x653BDB73, 0xB2F1, 0x53F0, {0xAF, 0xD3, 0x77, 0x83, 0x3F, 0x92, 0xDA, 0xCF}};
VTA_CONSTANT IID IID_IUser = {0xF7C69069, 0x6D12, 0x571F, {0x81, 0x5F, 0xA3, 0x4C, 0xAE, 0x6B, 0xC6, 0xF3}};
VTA_CONSTANT IID IID_IApplicationData = {0xAB76DB6F, 0x8722, 0x4C69, {0xBA, 0xD2, 0xC2, 0x39, 0x60, 0xF0, 0x9F, 0x54}};
VTA_CONSTANT IID IID_IModelList = {0x423B3D26, 0x4D27, 0x5145, {0x98, 0xC0, 0xFE, 0x5A, 0xE5, 0x61, 0x96, 0x93}};
VTA_CONSTANT IID IID_IModel = {0x700FB4CE, 0x4E3E, 0x507B, {0xB6, 0xD4, 0x97, 0x12, 0xD8, 0x54, 0xF3, 0x09}};
VTA_CONSTANT IID IID_ITableList = {0x67C528D1, 0x0E44, 0x5FBD, {0xAA, 0x9C, 0xDE, 0xB9, 0x84, 0x1A, 0x74, 0xB5}};
VTA_CONSTANT IID IID_ITable = {0x7B2AE5ED, 0x78EB, 0x5D3F, {0x96, 0xF7, 0xE6, 0xC6, 0x62, 0xCD, 0x15, 0x4C}};
VTA_CONSTANT IID IID_IFieldList = {0x2C33D512, 0x48D7, 0x5047, {0x99, 0x48, 0xEF, 0x95, 0xB5, 0x51, 0x5F, 0xD1}};
VTA_CONSTANT IID IID_IField = {0x469A2E5B, 0x140D, 0x51A6, {0xB4, 0x30, 0x46, 0x24, 0x9E, 0xE9, 0x3D, 0xB3}};
VTA_CONSTANT IID IID_IDistributedDirectoryList = {0xB828F487, 0x5F83, 0x52BD, {0xAA, 0x7E, 0xE0, 0xA4, 0xFA, 0x4F, 0x65, 0x76}};
VTA_CONSTANT IID IID_IDistributedDirectory = {0xEA5333D6, 0xFD08, 0x5875, {0xAD, 0x21, 0x3A, 0xE5, 0x3A, 0x68, 0xEC, 0xD2}};
VTA_CONSTANT IID IID_IFieldBI = {0x49207D12, 0xD01A, 0x5702, {0x85, 0x27, 0x0D, 0x6C, 0x89, 0xB9, 0x15, 0xE2}};
VTA_CONSTANT IID IID_IJoinList = {0x6C99275D, 0x7087, 0x5556, {0x94, 0x57, 0x25, 0xAA, 0x18, 0x4C, 0xB5, 0x05}};
VTA_CONSTANT IID IID_IJoin = {0xFE9C5688, 0xF7ED, 0x5BBF, {0xBC, 0xE3, 0x3C, 0xFE, 0x73, 0x3E, 0x83, 0xC0}};
VTA_CONSTANT IID IID_IFilterList = {0xB63C05B8, 0xC136, 0x5603, {0xAD, 0x4B, 0x3F, 0x82, 0x2E, 0x13, 0x74, 0xEE}};
VTA_CONSTANT IID IID_IFilterGeneral = {0xE5502A94, 0x0291, 0x59A8, {0xB0, 0x4A, 0xB7, 0xE6, 0x62, 0x74, 0x17, 0x17}};
VTA_CONSTANT IID IID_IFilterGroup = {0x4E965003, 0x2238, 0x5A10, {0xAD, 0x21, 0x6A, 0x39, 0x70, 0xA7, 0x11, 0x9F}};
VTA_CONSTANT IID IID_IFilter = {0x6E54DEA2, 0xCD9F, 0x5EFF, {0xA0, 0xCD, 0x2D, 0xF5, 0x63, 0x54, 0x6A, 0xCD}};
VTA_CONSTANT IID IID_IAuthorizedModelList = {0xCCFF3A72, 0xA750, 0x511D, {0xBE, 0xD6, 0xE7, 0x6E, 0x89, 0xFF, 0x53, 0x91}};
VTA_CONSTANT IID IID_IAuthorizedModel = {0xAAB51F68, 0x49E8, 0x555D, {0xAE, 0x2F, 0x7B, 0x2B, 0xFC, 0x99, 0x2C, 0x5B}};
VTA_CONSTANT IID IID_ITextModel = {0xB229F84D, 0x0827, 0x5FC2, {0xAC, 0xF9, 0xA2, 0xE8, 0x23, 0xBD, 0x13, 0xA3}};
VTA_CONSTANT IID IID_IExcelModel = {0x92C42613, 0xB455, 0x56BD, {0xA9, 0xD7, 0x34, 0x95, 0xA6, 0xBD, 0xD2, 0xC5}};
VTA_CONSTANT IID IID_ITextList = {0x4E6E3423, 0x862B, 0x51CA, {0x85, 0x36, 0xB1, 0x27, 0x39, 0x7D, 0xB1, 0xC7}};
VTA_CONSTANT IID IID_IProjectList = {0x9B4A977A, 0x1C18, 0x52DC, {0xBD, 0x63, 0x0C, 0x22, 0x44, 0xBA, 0x60, 0x61}};
VTA_CONSTANT IID IID_IProject = {0xFEF13A13, 0x0C6E, 0x5095, {0xB5, 0xDC, 0x46, 0x5A, 0xD3, 0x1F, 0x98, 0x73}};
VTA_CONSTANT IID IID_IApplicationBuilder = {0x24F6E503, 0x305B, 0x5032, {0xA9, 0x3A, 0x04, 0xF9, 0x39, 0xF0, 0x30, 0x1E}};
VTA_CONSTANT IID IID_IProjectBuilder = {0x4A4ED37F, 0x2DED, 0x59F8, {0x81, 0xEC, 0x5A, 0x9C, 0x66, 0x12, 0x14, 0x07}};
VTA_CONSTANT IID IID_IReport = {0xA43C6DF0, 0x2EAF, 0x5C1E, {0xB2, 0x49, 0x57, 0x6F, 0xBE, 0xD0, 0xC7, 0x5F}};
VTA_CONSTANT IID IID_IFieldReport = {0x10973C03, 0x6678, 0x5E0C, {0xBE, 0x19, 0xBE, 0x53, 0xD0, 0x8A, 0xED, 0x51}};
VTA_CONSTANT IID IID_IFieldReportList = {0x1CEBF809, 0x124B, 0x59B5, {0xAA, 0xB3, 0xF6, 0x97, 0xCF, 0x32, 0x26, 0xF7}};
VTA_CONSTANT IID IID_ICellFormat = {0x17F36212, 0x4BD4, 0x5253, {0xB1, 0xEE, 0x0A, 0x23, 0x83, 0xD1, 0xBB, 0xAC}};
VTA_CONSTANT IID IID_ICell = {0x9C56FCC4, 0x6509, 0x5136, {0x80, 0x0C, 0xBF, 0xDE, 0xB6, 0xB3, 0xB6, 0x9F}};
VTA_CONSTANT IID IID_ICellArray = {0x941415D4, 0x9ED9, 0x585F, {0xB9, 0x5F, 0x04, 0x27, 0x33, 0xE6, 0x7B, 0x6F}};
VTA_CONSTANT IID IID_IBreakingCellArray = {0x55B3B723, 0xDAEA, 0x536D, {0x9B, 0xD4, 0xA4, 0x16, 0x78, 0x51, 0xAE, 0x90}};
VTA_CONSTANT IID IID_IFieldBIList = {0xA6C86ABD, 0x245F, 0x5FEB, {0xBE, 0xE7, 0x0B, 0x2B, 0xB8, 0xEE, 0x34, 0x38}};
VTA_CONSTANT IID IID_IApplicationMessenger = {0xFEF2CEFF, 0x854F, 0x52D7, {0x95, 0x73, 0x84, 0xEB, 0x24, 0x48, 0x9E, 0xC7}};
VTA_CONSTANT IID IID_IProjectMessenger = {0xE7BEC9AA, 0xAAEC, 0x5569, {0x85, 0x92, 0xBA, 0xCA, 0x4D, 0xFF, 0x8C, 0x72}};
VTA_CONSTANT IID IID_IDiffusion = {0x97D10C11, 0xABDF, 0x5543, {0xB1, 0xC8, 0xB6, 0x89, 0x6A, 0x0B, 0xDA, 0xE3}};
VTA_CONSTANT IID IID_IDiffusionList = {0x3AD12613, 0x9FEB, 0x556F, {0x95, 0x1B, 0x29, 0x88, 0x36, 0x66, 0x97, 0x1D}};
VTA_CONSTANT IID IID_IConsoModel = {0x842630E7, 0x5497, 0x528F, {0xB5, 0xFE, 0x44, 0xA4, 0x55, 0x55, 0x96, 0xEA}};
VTA_CONSTANT IID IID_IQuery = {0x812379BF, 0xB08A, 0x5CF0, {0x9E, 0xC5, 0xC5, 0x75, 0xCD, 0x66, 0xD4, 0xC2}};
VTA_CONSTANT IID IID_IQueryList = {0xAC828912, 0xB616, 0x5A23, {0xA0, 0x1D, 0x71, 0xFC, 0x8F, 0x28, 0xAA, 0x37}};
VTA_CONSTANT IID IID_IVirtualLink = {0x668BED5E, 0x45FF, 0x5DAF, {0x82, 0x94, 0x9C, 0xA2, 0xEB, 0x0A, 0x2A, 0xEA}};
VTA_CONSTANT IID IID_IVirtualLinkList = {0x394C46BB, 0xCEF2, 0x5AFF, {0xA3, 0x42, 0x35, 0xD5, 0xED, 0x31, 0x2F, 0x4E}};
VTA_CONSTANT IID IID_IFilterReport = {0x44D788D1, 0x07AA, 0x572F, {0x8F, 0x0F, 0x9D, 0x71, 0xCF, 0xD8, 0xC4, 0x92}};
VTA_CONSTANT IID IID_IApplicationIntake = {0xEB363618, 0xAFFD, 0x5F62, {0x9A, 0x66, 0x51, 0xF5, 0x15, 0xB5, 0x4F, 0x49}};
VTA_CONSTANT IID IID_IPreferenceData = {0x51005334, 0x557D, 0x5428, {0x98, 0xC2, 0x76, 0xCA, 0x05, 0xD6, 0x0C, 0x94}};
VTA_CONSTANT IID IID_IPreferenceBuilder = {0xDCF2EF58, 0xB98B, 0x5090, {0x99, 0x8C, 0xED, 0xE3, 0xD0, 0xAC, 0xAB, 0x68}};
VTA_CONSTANT IID IID_IApplicationWeb = {0x09D5FBCC, 0x0801, 0x5C3C, {0xB5, 0x45, 0x1C, 0xBE, 0x8F, 0x60, 0x7D, 0x82}};
VTA_CONSTANT IID IID_IReporting = {0x2C9DAF27, 0x6DE7, 0x5E7D, {0x82, 0x27, 0x17, 0xCE, 0x90, 0x21, 0x12, 0x96}};
VTA_CONSTANT IID IID_IPage = {0x2BE82008, 0x676C, 0x5868, {0x83, 0x95, 0x09, 0xC1, 0x44, 0x1D, 0x04, 0x3D}};
VTA_CONSTANT IID IID_IMerge = {0x847889BC, 0x5370, 0x5A6B, {0xAA, 0x09, 0xE0, 0x49, 0xDB, 0xFE, 0x56, 0xBC}};
VTA_CONSTANT IID IID_IProjectWeb = {0x70D3ACF4, 0x78FE, 0x5CE8, {0xA8, 0x7F, 0xBE, 0x88, 0x60, 0x16, 0x26, 0xFB}};
VTA_CONSTANT IID IID_IReportList = {0x8A98AE10, 0x8D9F, 0x5ACC, {0x93, 0x8B, 0x7D, 0x37, 0x73, 0xDE, 0x66, 0x8F}};
VTA_CONSTANT IID IID_IMergeList = {0x5882E1F1, 0x2046, 0x528B, {0x95, 0x12, 0x48, 0x45, 0x4C, 0x83, 0xB0, 0x11}};
VTA_CONSTANT IID IID_IPageList = {0x86EA2B60, 0xE0D8, 0x5457, {0xB7, 0xAD, 0xC0, 0x60, 0xBC, 0xD2, 0x07, 0x62}};
VTA_CONSTANT IID IID_IReportingList = {0x1F3F5A7E, 0xBC88, 0x53CE, {0x9C, 0x27, 0x46, 0x50, 0x31, 0xBE, 0xFF, 0x19}};
VTA_CONSTANT IID IID_IAlert = {0x41197D2D, 0xE748, 0x53EB, {0xB7, 0x9E, 0x55, 0x98, 0x73, 0x23, 0xA6, 0xB4}};
VTA_CONSTANT IID IID_IRecord_ = {0x9853B84A, 0x33A5, 0x576F, {0xA0, 0xFF, 0x64, 0x65, 0xC0, 0x19, 0xEA, 0x89}};
VTA_CONSTANT IID IID_IRecordList = {0x7F6E1A99, 0xBE59, 0x5F5B, {0xAA, 0xCB, 0x62, 0x37, 0x2A, 0xE8, 0x50, 0x6E}};
VTA_CONSTANT IID IID_ILanguage = {0x0FE8E743, 0x71DD, 0x5541, {0x97, 0x03, 0x2B, 0xE8, 0xE7, 0xAC, 0x29, 0x5C}};
VTA_CONSTANT IID IID_ILanguageList = {0x21D8A73C, 0x108A, 0x5ABD, {0xA0, 0x47, 0xFD, 0xA1, 0x3E, 0x51, 0xF7, 0x9F}};
VTA_CONSTANT IID IID_II18nEntity = {0xACAA1AA8, 0xEF9E, 0x5E69, {0x92, 0x04, 0x8D, 0xB3, 0xF7, 0x51, 0xA3, 0x6A}};
VTA_CONSTANT IID IID_IFieldConso = {0x04247F8F, 0x0FD9, 0x5FA2, {0x97, 0xB1, 0x55, 0x88, 0xAF, 0xC7, 0x30, 0xEA}};
VTA_CONSTANT IID IID_ISize = {0x315FBE63, 0x671F, 0x51C4, {0xA2, 0x34, 0x3E, 0x46, 0xB4, 0xD8, 0x19, 0xFF}};
VTA_CONSTANT IID IID_ISizeList = {0x002E92AB, 0x2372, 0x51C5, {0xB1, 0xDB, 0x1D, 0x2C, 0xCE, 0x97, 0xA5, 0x57}};
VTA_CONSTANT IID IID_ITransfoWizard = {0xE5F9AD45, 0x5FDD, 0x570A, {0xB1, 0x14, 0x40, 0x2A, 0x3F, 0x32, 0x27, 0x03}};
VTA_CONSTANT IID IID_IIfThen = {0x071CFFCA, 0x99A3, 0x53BD, {0xBC, 0x67, 0x51, 0x98, 0x53, 0x45, 0xEB, 0xF1}};
VTA_CONSTANT IID IID_IIfThenList = {0xFF28D9E2, 0x1C14, 0x5C32, {0x99, 0x5C, 0x1C, 0x87, 0xCF, 0xF1, 0x2C, 0xD1}};
VTA_CONSTANT IID IID_IETL = {0x571AA7B0, 0xF428, 0x4CA6, {0x88, 0xA0, 0xA3, 0x99, 0xBF, 0x9E, 0xA2, 0x16}};
VTA_CONSTANT CLSID CLSID_ConnectionList = {0x1B49E46B, 0x138A, 0x53DD, {0xBF, 0x97, 0xFF, 0x2F, 0xEB, 0x0E, 0x17, 0xEA}};
#define PROGID_ConnectionList "Vantelo.ConnectionList"
VTA_CONSTANT CLSID CLSID_Connection = {0xCB9652A5, 0xEFC0, 0x545A, {0xA4, 0xBA, 0xA8, 0xBC, 0x65, 0x55, 0x26, 0x25}};
#define PROGID_Connection "Vantelo.Connection"
VTA_CONSTANT CLSID CLSID_UserList = {0x45D9830D, 0xFCFE, 0x5B31, {0xB0, 0x32, 0x70, 0xC6, 0xFB, 0x72, 0x08, 0x35}};
#define PROGID_UserList "Vantelo.UserList"
VTA_CONSTANT CLSID CLSID_User = {0xE3581103, 0x1556, 0x5208, {0xAB, 0x79, 0x6B, 0xC0, 0x85, 0x3E, 0x89, 0x74}};
#define PROGID_User "Vantelo.User"
VTA_CONSTANT CLSID CLSID_ApplicationData = {0x64005A22, 0xA779, 0x4794, {0xBD, 0xF1, 0x28, 0x24, 0xF5, 0x29, 0x81, 0x65}};
#define PROGID_ApplicationData "Vantelo.ApplicationData"
VTA_CONSTANT CLSID CLSID_ModelList = {0x78412A5A, 0xEA6B, 0x5E90, {0x81, 0x17, 0xFB, 0x30, 0xCE, 0x3D, 0xCC, 0x7C}};
#define PROGID_ModelList "Vantelo.ModelList"
VTA_CONSTANT CLSID CLSID_Model = {0x4F4AB1D0, 0xD498, 0x50A2, {0xB1, 0xF1, 0xAF, 0xD2, 0xBF, 0xDA, 0xAB, 0x0F}};
#define PROGID_Model "Vantelo.Model"
VTA_CONSTANT CLSID CLSID_TableList = {0x5CDDFDE9, 0x7983, 0x5D6E, {0x95, 0x6C, 0x83, 0x31, 0xA4, 0x24, 0xF9, 0x06}};
#define PROGID_TableList "Vantelo.TableList"
VTA_CONSTANT CLSID CLSID_Table = {0x7A8425FA, 0xA3B1, 0x5457, {0xAF, 0x2C, 0xE5, 0x8E, 0xDE, 0xA8, 0xAB, 0x89}};
#define PROGID_Table "Vantelo.Table"
VTA_CONSTANT CLSID CLSID_FieldList = {0xF8854E5B, 0x8B5E, 0x5BF1, {0x9B, 0xDE, 0x62, 0x4B, 0x1C, 0xF3, 0xC3, 0xBD}};
#define PROGID_FieldList "Vantelo.FieldList"
VTA_CONSTANT CLSID CLSID_Field = {0xC7DA799E, 0x0E16, 0x584C, {0xB3, 0xC4, 0x3E, 0xD2, 0x0F, 0x79, 0x27, 0x10}};
#define PROGID_Field "Vantelo.Field"
VTA_CONSTANT CLSID CLSID_DistributedDirectoryList = {0xDC5ECDE6, 0x8C95, 0x58E7, {0xA8, 0xDA, 0x73, 0x63, 0xA4, 0x47, 0xD7, 0x25}};
#define PROGID_DistributedDirectoryList "Vantelo.DistributedDirectoryList"
VTA_CONSTANT CLSID CLSID_DistributedDirectory = {0x03B771A4, 0x5954, 0x564A, {0xAD, 0x27, 0x05, 0xEB, 0xF5, 0xF5, 0x14, 0xC1}};
#define PROGID_DistributedDirectory "Vantelo.DistributedDirectory"
VTA_CONSTANT CLSID CLSID_FieldBI = {0x9A4A000E, 0xFCF3, 0x591B, {0xBE, 0xBF, 0xFA, 0x2C, 0x58, 0x72, 0xA8, 0xBA}};
#define PROGID_FieldBI "Vantelo.FieldBI"
VTA_CONSTANT CLSID CLSID_JoinList = {0x01C1C590, 0xDF05, 0x57D5, {0xB8, 0xA5, 0x5B, 0x13, 0x25, 0x5D, 0xEF, 0x3B}};
#define PROGID_JoinList "Vantelo.JoinList"
VTA_CONSTANT CLSID CLSID_Join = {0x054EF017, 0x6668, 0x5C90, {0x90, 0xD2, 0x5C, 0xE8, 0x71, 0x9E, 0x1A, 0xC5}};
#define PROGID_Join "Vantelo.Join"
VTA_CONSTANT CLSID CLSID_FilterList = {0x4A7009A6, 0xE38A, 0x56C9, {0x88, 0x8B, 0xAA, 0xD7, 0x36, 0xCD, 0x74, 0x43}};
#define PROGID_FilterList "Vantelo.FilterList"
VTA_CONSTANT CLSID CLSID_FilterGeneral = {0x703F22F1, 0xCD0B, 0x5B7C, {0x9E, 0x86, 0xEF, 0x53, 0xC6, 0xA4, 0xE8, 0x41}};
#define PROGID_FilterGeneral "Vantelo.FilterGeneral"
VTA_CONSTANT CLSID CLSID_FilterGroup = {0x4E7135C2, 0x2C04, 0x5719, {0x92, 0x66, 0xC1, 0xE1, 0x6F, 0x17, 0x4C, 0xE9}};
#define PROGID_FilterGroup "Vantelo.FilterGroup"
VTA_CONSTANT CLSID CLSID_Filter = {0x21CEB4DF, 0x1C20, 0x5B89, {0x8F, 0x91, 0x3B, 0x5B, 0x5C, 0x2E, 0xE7, 0x4D}};
#define PROGID_Filter "Vantelo.Filter"
VTA_CONSTANT CLSID CLSID_AuthorizedModelList = {0x34DE6DF4, 0x9319, 0x5C33, {0x9B, 0x89, 0x82, 0x0A, 0xC3, 0xBB, 0x94, 0x41}};
#define PROGID_AuthorizedModelList "Vantelo.AuthorizedModelList"
VTA_CONSTANT CLSID CLSID_AuthorizedModel = {0x1168CE92, 0xD50F, 0x5FB7, {0xB1, 0x83, 0xD7, 0xCE, 0x09, 0x6A, 0x8D, 0x06}};
#define PROGID_AuthorizedModel "Vantelo.AuthorizedModel"
VTA_CONSTANT CLSID CLSID_TextModel = {0xFD1C1C1E, 0xDA91, 0x5E8F, {0xB6, 0x0A, 0x96, 0x29, 0x9B, 0xC5, 0x09, 0x0C}};
#define PROGID_TextModel "Vantelo.TextModel"
VTA_CONSTANT CLSID CLSID_ExcelModel = {0xDE18D74F, 0x7AD7, 0x52AD, {0x82, 0xC9, 0x6A, 0x7F, 0x1A, 0xE5, 0x7F, 0xD8}};
#define PROGID_ExcelModel "Vantelo.ExcelModel"
VTA_CONSTANT CLSID CLSID_TextList = {0x532AC23A, 0x8BBE, 0x5B74, {0x9D, 0xF3, 0xC1, 0x88, 0xB6, 0xF4, 0x54, 0xEB}};
#define PROGID_TextList "Vantelo.TextList"
VTA_CONSTANT CLSID CLSID_ProjectList = {0x627A70AF, 0x954F, 0x5DBD, {0xB4, 0x4D, 0xA9, 0x72, 0xB4, 0x50, 0x96, 0x12}};
#define PROGID_ProjectList "Vantelo.ProjectList"
VTA_CONSTANT CLSID CLSID_Project = {0x8898C246, 0x34EB, 0x5E73, {0xB1, 0x98, 0xA7, 0xCC, 0x58, 0x5D, 0xF9, 0x85}};
#define PROGID_Project "Vantelo.Project"
VTA_CONSTANT CLSID CLSID_ApplicationBuilder = {0xA145AF44, 0x8E6A, 0x4B62, {0x84, 0x25, 0x0F, 0xC1, 0x21, 0x90, 0x33, 0x72}};
#define PROGID_ApplicationBuilder "Vantelo.ApplicationBuilder"
VTA_CONSTANT CLSID CLSID_ProjectBuilder = {0x1C3CBB0F, 0x4882, 0x5FAC, {0xAB, 0x35, 0x5D, 0xD7, 0xB7, 0x0C, 0x3D, 0x5E}};
#define PROGID_ProjectBuilder "Vantelo.ProjectBuilder"
VTA_CONSTANT CLSID CLSID_Report = {0x05A5A71E, 0x6A21, 0x5619, {0x86, 0x23, 0xB0, 0x15, 0xDB, 0x07, 0xC7, 0x93}};
#define PROGID_Report "Vantelo.Report"
VTA_CONSTANT CLSID CLSID_FieldReport = {0xA3A2371D, 0xB17D, 0x5AF8, {0x82, 0xA1, 0x4B, 0x5C, 0x33, 0xAD, 0x3D, 0x8C}};
#define PROGID_FieldReport "Vantelo.FieldReport"
VTA_CONSTANT CLSID CLSID_FieldReportList = {0xFB1D737E, 0xA62B, 0x5CD7, {0x87, 0x7E, 0x73, 0x50, 0x47, 0x0C, 0x90, 0x06}};
#define PROGID_FieldReportList "Vantelo.FieldReportList"
VTA_CONSTANT CLSID CLSID_CellFormat = {0xFA39DB6A, 0x32E6, 0x5A96, {0x82, 0x77, 0x06, 0x69, 0x37, 0xEA, 0x00, 0xE2}};
#define PROGID_CellFormat "Vantelo.CellFormat"
VTA_CONSTANT CLSID CLSID_Cell = {0x8ADFE500, 0x5A23, 0x52E6, {0xBD, 0x07, 0x0A, 0x00, 0xCE, 0x38, 0x70, 0x3A}};
#define PROGID_Cell "Vantelo.Cell"
VTA_CONSTANT CLSID CLSID_CellArray = {0xE353D71C, 0x9A17, 0x56E2, {0x8C, 0x3C, 0xDF, 0x7C, 0x3C, 0xAE, 0xC0, 0x01}};
#define PROGID_CellArray "Vantelo.CellArray"
VTA_CONSTANT CLSID CLSID_BreakingCellArray = {0xC3A9774D, 0x0847, 0x5E5A, {0x80, 0x46, 0x07, 0x4D, 0xEA, 0xE6, 0x7F, 0x52}};
#define PROGID_BreakingCellArray "Vantelo.BreakingCellArray"
VTA_CONSTANT CLSID CLSID_FieldBIList = {0x2A5A086F, 0x0620, 0x58E4, {0xBA, 0x4F, 0x4A, 0x81, 0x05, 0x1D, 0x65, 0x24}};
#define PROGID_FieldBIList "Vantelo.FieldBIList"
VTA_CONSTANT CLSID CLSID_ApplicationMessenger = {0xA7F37313, 0x9B70, 0x4E13, {0x84, 0xA9, 0x2B, 0x42, 0x5E, 0x22, 0x22, 0xED}};
#define PROGID_ApplicationMessenger "Vantelo.ApplicationMessenger"
VTA_CONSTANT CLSID CLSID_ProjectMessenger = {0x9863E666, 0x69FE, 0x5499, {0xAE, 0xDA, 0x72, 0x3F, 0xDE, 0x53, 0x49, 0xCE}};
#define PROGID_ProjectMessenger "Vantelo.ProjectMessenger"
VTA_CONSTANT CLSID CLSID_Diffusion = {0x3028AF94, 0xCDDA, 0x57DE, {0x99, 0xA0, 0x20, 0x95, 0x32, 0x30, 0x6C, 0x74}};
#define PROGID_Diffusion "Vantelo.Diffusion"
VTA_CONSTANT CLSID CLSID_DiffusionList = {0xCAD9D571, 0xD666, 0x53B8, {0x97, 0x52, 0x4D, 0x7A, 0xDE, 0x0C, 0xCC, 0x7C}};
#define PROGID_DiffusionList "Vantelo.DiffusionList"
VTA_CONSTANT CLSID CLSID_ConsoModel = {0xDA699A15, 0xA0FB, 0x529E, {0x83, 0x68, 0x4D, 0x3A, 0x07, 0x0E, 0x48, 0x47}};
#define PROGID_ConsoModel "Vantelo.ConsoModel"
VTA_CONSTANT CLSID CLSID_Query = {0x5AE73F9A, 0xB9C6, 0x58FF, {0x8C, 0xD4, 0x6E, 0x48, 0x2F, 0xB0, 0x0E, 0x8B}};
#define PROGID_Query "Vantelo.Query"
VTA_CONSTANT CLSID CLSID_QueryList = {0x299BDBF2, 0xFD1F, 0x5017, {0x81, 0x8E, 0x50, 0x13, 0x2C, 0xB0, 0x74, 0x54}};
#define PROGID_QueryList "Vantelo.QueryList"
VTA_CONSTANT CLSID CLSID_VirtualLink = {0x9DAA80F6, 0x46CE, 0x59E6, {0xAB, 0xE9, 0xB9, 0x53, 0x50, 0x06, 0xE6, 0x8C}};
#define PROGID_VirtualLink "Vantelo.VirtualLink"
VTA_CONSTANT CLSID CLSID_VirtualLinkList = {0x21285E24, 0xF190, 0x5065, {0x96, 0xCB, 0x43, 0x4E, 0xFF, 0x28, 0xFC, 0x8E}};
#define PROGID_VirtualLinkList "Vantelo.VirtualLinkList"
VTA_CONSTANT CLSID CLSID_FilterReport = {0x9962316A, 0xC5F9, 0x5582, {0xB7, 0xFD, 0xE2, 0xAF, 0xB4, 0xCB, 0xD8, 0x1D}};
#define PROGID_FilterReport "Vantelo.FilterReport"
VTA_CONSTANT CLSID CLSID_ApplicationIntake = {0x093924BF, 0xD83C, 0x4D0F, {0xB6, 0x1D, 0x14, 0xEA, 0x80, 0x71, 0x84, 0xE1}};
#define PROGID_ApplicationIntake "Vantelo.ApplicationIntake"
VTA_CONSTANT CLSID CLSID_PreferenceData = {0x6712ADB2, 0x12DF, 0x50BF, {0x89, 0x5D, 0x40, 0x4D, 0x9F, 0x7E, 0x23, 0x52}};
#define PROGID_PreferenceData "Vantelo.PreferenceData"
VTA_CONSTANT CLSID CLSID_PreferenceBuilder = {0x8C96AC53, 0xC13E, 0x5D4F, {0xA0, 0xEA, 0xF5, 0xED, 0x86, 0xBD, 0x2C, 0xBF}};
#define PROGID_PreferenceBuilder "Vantelo.PreferenceBuilder"
VTA_CONSTANT CLSID CLSID_ApplicationWeb = {0x598C8939, 0x4846, 0x4618, {0xBD, 0x3A, 0xC7, 0x8E, 0xD7, 0x2A, 0xCF, 0xD2}};
#define PROGID_ApplicationWeb "Vantelo.ApplicationWeb"
VTA_CONSTANT CLSID CLSID_Reporting = {0x4D29C1EC, 0x8C60, 0x54D3, {0x97, 0xCF, 0x70, 0x74, 0x07, 0xA9, 0xD8, 0x42}};
#define PROGID_Reporting "Vantelo.Reporting"
VTA_CONSTANT CLSID CLSID_Page = {0xD24F8516, 0x7E22, 0x58D8, {0x98, 0xF2, 0xEC, 0x03, 0xC9, 0xE6, 0xAE, 0xFF}};
#define PROGID_Page "Vantelo.Page"
VTA_CONSTANT CLSID CLSID_Merge = {0x3926C63F, 0x0370, 0x5506, {0xAC, 0xFA, 0xE1, 0xA0, 0xEB, 0x93, 0xE3, 0xCF}};
#define PROGID_Merge "Vantelo.Merge"
VTA_CONSTANT CLSID CLSID_ProjectWeb = {0xD298AA96, 0x85A5, 0x5436, {0x97, 0x75, 0xCF, 0xAF, 0x07, 0x62, 0x5F, 0x56}};
#define PROGID_ProjectWeb "Vantelo.ProjectWeb"
VTA_CONSTANT CLSID CLSID_ReportList = {0xF102A326, 0xD833, 0x5B95, {0x95, 0x4C, 0x95, 0x81, 0x66, 0x6C, 0x22, 0x92}};
#define PROGID_ReportList "Vantelo.ReportList"
VTA_CONSTANT CLSID CLSID_MergeList = {0xB8DAA056, 0x678B, 0x5E40, {0x9A, 0xF0, 0xC9, 0xA0, 0xAC, 0xD7, 0x8F, 0xA8}};
#define PROGID_MergeList "Vantelo.MergeList"
VTA_CONSTANT CLSID CLSID_PageList = {0xD0DDFDEC, 0x6323, 0x5399, {0xA2, 0xD4, 0x1F, 0x7C, 0x09, 0xA7, 0x10, 0x2A}};
#define PROGID_PageList "Vantelo.PageList"
VTA_CONSTANT CLSID CLSID_ReportingList = {0x6F68B30C, 0x092D, 0x5D52, {0x9E, 0x26, 0xF0, 0xA0, 0x48, 0x41, 0x3B, 0x48}};
#define PROGID_ReportingList "Vantelo.ReportingList"
VTA_CONSTANT CLSID CLSID_Alert = {0x6CDA49A9, 0x7B1A, 0x5225, {0xAF, 0x05, 0xF4, 0xCA, 0x49, 0x95, 0xD2, 0x4B}};
#define PROGID_Alert "Vantelo.Alert"
VTA_CONSTANT CLSID CLSID_Record_ = {0xC0EC4AB4, 0xBE7C, 0x5A8E, {0x9E, 0x87, 0x78, 0x33, 0x40, 0xBC, 0xDD, 0x00}};
#define PROGID_Record_ "Vantelo.Record_"
VTA_CONSTANT CLSID CLSID_RecordList = {0xB79C8A6A, 0x6ACB, 0x5409, {0xB3, 0xB8, 0xF5, 0x41, 0x07, 0xED, 0x28, 0x3E}};
#define PROGID_RecordList "Vantelo.RecordList"
VTA_CONSTANT CLSID CLSID_Language = {0x3341C12A, 0xC665, 0x52B5, {0x80, 0xCC, 0xB3, 0xA3, 0x78, 0x2C, 0x5C, 0x71}};
#define PROGID_Language "Vantelo.Language"
VTA_CONSTANT CLSID CLSID_LanguageList = {0x4DC3FB5B, 0x4F80, 0x5D78, {0xAF, 0x5E, 0x80, 0x9A, 0x34, 0x7A, 0xFB, 0x7A}};
#define PROGID_LanguageList "Vantelo.LanguageList"
VTA_CONSTANT CLSID CLSID_I18nEntity = {0x35083A11, 0xB5CF, 0x5DB4, {0xAC, 0xFB, 0x72, 0x08, 0xF9, 0xE9, 0xE7, 0x8A}};
#define PROGID_I18nEntity "Vantelo.I18nEntity"
VTA_CONSTANT CLSID CLSID_FieldConso = {0x0A8234EC, 0x56BA, 0x5188, {0xA2, 0x78, 0xBE, 0xBC, 0xD6, 0x73, 0xAD, 0x77}};
#define PROGID_FieldConso "Vantelo.FieldConso"
VTA_CONSTANT CLSID CLSID_Size = {0xA1402251, 0x6FD2, 0x5298, {0xAC, 0x78, 0xCF, 0xBD, 0x2B, 0xA5, 0x35, 0xB2}};
#define PROGID_Size "Vantelo.Size"
VTA_CONSTANT CLSID CLSID_SizeList = {0x9CF12709, 0x7815, 0x515C, {0xBC, 0xA0, 0x52, 0xA5, 0xF4, 0x73, 0x44, 0x83}};
#define PROGID_SizeList "Vantelo.SizeList"
VTA_CONSTANT CLSID CLSID_TransfoWizard = {0x6500902D, 0xF9B9, 0x5497, {0x86, 0x66, 0xA9, 0xAE, 0xB2, 0x21, 0xE2, 0xE1}};
#define PROGID_TransfoWizard "Vantelo.TransfoWizard"
VTA_CONSTANT CLSID CLSID_IfThen = {0xDFAF7C64, 0x5C0F, 0x550F, {0xB7, 0xF6, 0xBE, 0xCD, 0x84, 0xF9, 0x00, 0xBB}};
#define PROGID_IfThen "Vantelo.IfThen"
VTA_CONSTANT CLSID CLSID_IfThenList = {0x49DC1F2A, 0x3963, 0x5637, {0xA9, 0x73, 0xAE, 0xE3, 0x76, 0xA3, 0x7F, 0xB9}};
#define PROGID_IfThenList "Vantelo.IfThenList"
VTA_CONSTANT CLSID CLSID_ETL = {0x7D899764, 0x9330, 0x43C4, {0xAF, 0x70, 0x5A, 0x7D, 0x49, 0x98, 0x1B, 0xDF}};
#define PROGID_ETL "Vantelo.ETL"

typedef enum FieldType {
  fString = 0,
  fBoolean = 1,
  fNumeric = 2,
  fDateTime = 3,
  fDate = 4,
  fTime = 5,
} FieldType;
typedef enum AggregationType {
  agNone = 0,
  agSum = 1,
  agAverage = 2,
  agCount = 3,
  agCountDistinct = 4,
  agMaximum = 5,
  agMinimum = 6,
  agDefault = 7,
} AggregationType;
typedef enum SortType {
  sNone = 0,
  sIncrease = 1,
  sDecrease = 2,
  sFixNoAddition = 3,
  sFixAddBeginning = 4,
  sFixAddEnd = 5,
} SortType;
typedef enum OperatorType {
  oEqual = 0,
  oNotEqual = 1,
  oSuperior = 2,
  oSuperiorOrEqual = 3,
  oInferior = 4,
  oInferiorOrEqual = 5,
  oIncluded = 6,
  oNotIncluded = 7,
  oBegins = 8,
  oNotBegins = 9,
  oContains = 10,
  oNotContains = 11,
  oEnds = 12,
  oNotEnds = 13,
} OperatorType;
typedef enum LogicalOperatorType {
  loAnd = 0,
  loOr = 1,
} LogicalOperatorType;
typedef enum JoinType {
  jInner = 0,
  jLeftOuter = 1,
  jRightOuter = 2,
  jFullOuter = 3,
} JoinType;
typedef enum FrequencyType {
  fNone = 0,
  fSingle = 1,
  fDaily = 2,
  fWeekly = 3,
  fMonthly = 4,
  fTwiceMonthly = 5,
  fQuarterly = 6,
  fTriAnnual = 7,
  fBiAnnual = 8,
  fAnnual = 9,
} FrequencyType;
typedef enum InsertionType {
  iRollUp = 0,
  iDeleteInsert = 1,
  iDeleteLinesInsert = 2,
  iUpdate = 3,
} InsertionType;
typedef enum ReportType {
  rPivotTable = 0,
  rListing = 1,
  rCell = 2,
  rFreeArea = 3,
  rFieldArea = 4,
  rComboBox = 5,
  rList = 6,
  rTitle = 10,
  rPieChart = 7,
  rChart = 8,
  rGauge = 9,
} ReportType;
typedef enum AlignmentType {
  aRow = 0,
  aColumn = 1,
} AlignmentType;
typedef enum AbscissasType {
  abRow = 0,
  abColumn = 1,
} AbscissasType;
typedef enum FieldReportFunctionType {
  ffRow = 0,
  ffColumn = 1,
  ffIndicator = 2,
  ffListing = 3,
  ffCell = 4,
  ffBreaking = 5,
  ffCondition = 6,
  ffConditionKept = 7,
  ffConditionSorted = 8,
  ffThresholdColor = 9,
} FieldReportFunctionType;
typedef enum BreakingType {
  bRow = 0,
  bColumn = 1,
  bSheet = 2,
} BreakingType;
typedef enum TotalPositionType {
  tpHeader = 0,
  tpFooter = 1,
} TotalPositionType;
typedef enum FormulaAggregationType {
  faEachField = 0,
  faFormula = 1,
  faNone = 2,
} FormulaAggregationType;
typedef enum HorizontalAlignmentType {
  hGeneral = 0,
  hLeft = 1,
  hCentered = 2,
  hRight = 3,
} HorizontalAlignmentType;
typedef enum VerticalAlignmentType {
  vTop = 0,
  vCentered = 1,
  vBottom = 2,
} VerticalAlignmentType;
typedef enum OrientationType {
  oHorizontal = 0,
  oVertical = 1,
} OrientationType;
typedef enum BorderWeightType {
  bwNone = 0,
  bwThin = 1,
  bwMedium = 2,
  bwThick = 3,
} BorderWeightType;
typedef enum CellDispositionType {
  cdRowValue = 0,
  cdRowSubTotal = 1,
  cdRowTotal = 2,
  cdRowLabel = 3,
  cdColumnValue = 4,
  cdColumnSubTotal = 5,
  cdColumnTotal = 6,
  cdColumnLabel = 7,
  cdIndicatorValue = 8,
  cdIndicatorRowSubTotal = 9,
  cdIndicatorColumnSubTotal = 10,
  cdIndicatorCrossOverSubTotal = 11,
  cdIndicatorRowTotal = 12,
  cdIndicatorColumnTotal = 13,
  cdIndicatorTotalRowSubTotal = 14,
  cdIndicatorTotalColumnSubTotal = 15,
  cdIndicatorCrossOverTotal = 16,
  cdListingLabel = 17,
  cdListingRow1 = 18,
  cdListingRow2 = 19,
  cdCell = 20,
  cdBreakingLabel = 21,
  cdBreakingValue = 22,
} CellDispositionType;
typedef enum RankingType {
  rCount = 0,
  rValue = 1,
  rPercent = 2,
} RankingType;
typedef enum ChartType {
  cColumns = 0,
  cBars = 1,
  cLines = 2,
  cPies = 3,
  cAreas = 4,
  cXYChart = 5,
  cNet = 6,
  cDonut = 7,
  cCounter = 8,
  cHalfCircle = 9,
  cQuarterCircle = 10,
  cCylinder = 11,
  cLinearGauge = 12,
} ChartType;
typedef enum ChartSubType {
  cNormal = 0,
  cStacked = 1,
  cPercent = 2,
} ChartSubType;
typedef enum DriverType {
  dOracle = 0,
  dMSSQL = 1,
  dInterbase = 2,
  dInformix = 3,
  dInformix_Luxena = 4,
  dMySQL = 5,
  dAS400 = 6,
  dODBC = 7,
  dODBC_Easysoft = 8,
  dODBC_ADO = 9,
  dAccess = 10,
  dPostgreSQL = 11,
  dOracleODAC = 12,
  dOleDB = 13,
  dFirebird = 14,
} DriverType;
typedef enum QualificationType {
  qAnalysisDimension = 0,
  qIndicator = 1,
} QualificationType;
typedef enum ModelType {
  mSimple = 0,
  mExcel = 1,
  mText = 2,
  mConso = 3,
} ModelType;
typedef enum FilterType {
  fValue = 0,
  fList = 1,
  fArea = 2,
  fPrompt = 3,
  fField = 4,
  fAttribute = 5,
} FilterType;
typedef enum LoadModeType {
  lmAllModel = 0,
  lmUsefulModel = 1,
} LoadModeType;
typedef enum DeleteTableModelType {
  dtmAskFor = 0,
  dtmDelete = 1,
  dtmKeep = 2,
} DeleteTableModelType;
typedef enum ViewType {
  vNormal = 0,
  vMultiQuery = 1,
} ViewType;
typedef enum OperatorAlertType {
  oaEqual = 0,
  oaNotEqual = 1,
  oaSuperior = 2,
  oaSuperiorOrEqual = 3,
  oaInferior = 4,
  oaInferiorOrEqual = 5,
  oaIncluded = 6,
  oaNotIncluded = 7,
} OperatorAlertType;
typedef enum I18nType {
  I18nType_IAlert = 0,
  iEqualFilter = 1,
  iNotEqualFilter = 2,
  iSuperiorFilter = 3,
  iSuperiorOrEqualFilter = 4,
  iInferiorFilter = 5,
  iInferiorOrEqualFilter = 6,
  iIncludedFilter = 7,
  iNotIncludedFilter = 8,
  iBeginsFilter = 9,
  iNotBeginsFilter = 10,
  iContainsFilter = 11,
  iNotContainsFilter = 12,
  iEndsFilter = 13,
  iNotEndsFilter = 14,
  iEqualAlert = 15,
  iNotEqualAlert = 16,
  iSuperiorAlert = 17,
  iSuperiorOrEqualAlert = 18,
  iInferiorAlert = 19,
  iInferiorOrEqualAlert = 20,
  iIncludedAlert = 21,
  iNotIncludedAlert = 22,
  iSum = 23,
  iAVerage = 24,
  iCount = 25,
  iCountDistinct = 26,
  iMaximum = 27,
  iMinimum = 28,
  iTotal = 29,
} I18nType;
typedef enum BreakingFilterDispositionType {
  bfdLabelOnValue = 0,
  bfdLeftLabelValue2Cells = 1,
  bfdLeftLabelValue1Cell = 2,
} BreakingFilterDispositionType;
typedef enum LegendPositionType {
  lpRight = 0,
  lpBottom = 1,
} LegendPositionType;
typedef enum InsertionDestinationType {
  idDW = 0,
  idCSV = 1,
} InsertionDestinationType;
typedef enum AccessCenterType {
  aNone = 0,
  aServerFTP = 1,
  aLocal = 2,
} AccessCenterType;
typedef enum FileFTPTransferType {
  fASCII = 0,
  fBinary = 1,
} FileFTPTransferType;

VTA_CONSTANT GUID GUID_SQLSyntax = {0x4F77F871, 0x07D7, 0x492D, {0x9F, 0x64, 0xB6, 0x9F, 0x77, 0x55, 0x60, 0x34}};
typedef struct SQLSyntax {
  BSTR LeftTextDelimiter;
  BSTR RightTextDelimiter;
  BSTR LeftDateDelimiter;
  BSTR RightDateDelimiter;
  BSTR DateSeparator;
  BSTR DateFormat;
  BSTR LeftNumericDelimiter;
  BSTR RightNumericDelimiter;
  BSTR LeftBooleanDelimiter;
  BSTR RightBooleanDelimiter;
  BSTR LeftTableDelimiter;
  BSTR RightTableDelimiter;
  BSTR LeftFieldDelimiter;
  BSTR RightFieldDelimiter;
  BSTR LeftOuterJoin;
  BSTR RightOuterJoin;
  BSTR FullOuterJoin;
  BSTR DropTableParameter;
  BSTR CreateTableParameter;
} SQLSyntax;

typedef struct IConnectionList IConnectionList;
typedef struct IConnection IConnection;
typedef struct IUserList IUserList;
typedef struct IUser IUser;
typedef struct IApplicationData IApplicationData;
typedef struct IModelList IModelList;
typedef struct IModel IModel;
typedef struct ITableList ITableList;
typedef struct ITable ITable;
typedef struct IFieldList IFieldList;
typedef struct IField IField;
typedef struct IDistributedDirectoryList IDistributedDirectoryList;
typedef struct IDistributedDirectory IDistributedDirectory;
typedef struct IFieldBI IFieldBI;
typedef struct IJoinList IJoinList;
typedef struct IJoin IJoin;
typedef struct IFilterList IFilterList;
typedef struct IFilterGeneral IFilterGeneral;
typedef struct IFilterGroup IFilterGroup;
typedef struct IFilter IFilter;
typedef struct IAuthorizedModelList IAuthorizedModelList;
typedef struct IAuthorizedModel IAuthorizedModel;
typedef struct ITextModel ITextModel;
typedef struct IExcelModel IExcelModel;
typedef struct ITextList ITextList;
typedef struct IProjectList IProjectList;
typedef struct IProject IProject;
typedef struct IApplicationBuilder IApplicationBuilder;
typedef struct IProjectBuilder IProjectBuilder;
typedef struct IReport IReport;
typedef struct IFieldReport IFieldReport;
typedef struct IFieldReportList IFieldReportList;
typedef struct ICellFormat ICellFormat;
typedef struct ICell ICell;
typedef struct ICellArray ICellArray;
typedef struct IBreakingCellArray IBreakingCellArray;
typedef struct IFieldBIList IFieldBIList;
typedef struct IApplicationMessenger IApplicationMessenger;
typedef struct IProjectMessenger IProjectMessenger;
typedef struct IDiffusion IDiffusion;
typedef struct IDiffusionList IDiffusionList;
typedef struct IConsoModel IConsoModel;
typedef struct IQuery IQuery;
typedef struct IQueryList IQueryList;
typedef struct IVirtualLink IVirtualLink;
typedef struct IVirtualLinkList IVirtualLinkList;
typedef struct IFilterReport IFilterReport;
typedef struct IApplicationIntake IApplicationIntake;
typedef struct IPreferenceData IPreferenceData;
typedef struct IPreferenceBuilder IPreferenceBuilder;
typedef struct IApplicationWeb IApplicationWeb;
typedef struct IReporting IReporting;
typedef struct IPage IPage;
typedef struct IMerge IMerge;
typedef struct IProjectWeb IProjectWeb;
typedef struct IReportList IReportList;
typedef struct IMergeList IMergeList;
typedef struct IPageList IPageList;
typedef struct IReportingList IReportingList;
typedef struct IAlert IAlert;
typedef struct IRecord_ IRecord_;
typedef struct IRecordList IRecordList;
typedef struct ILanguage ILanguage;
typedef struct ILanguageList ILanguageList;
typedef struct II18nEntity II18nEntity;
typedef struct IFieldConso IFieldConso;
typedef struct ISize ISize;
typedef struct ISizeList ISizeList;
typedef struct ITransfoWizard ITransfoWizard;
typedef struct IIfThen IIfThen;
typedef struct IIfThenList IIfThenList;
typedef struct IETL IETL;

typedef struct IConnectionListVtbl {
  HRESULT (*QueryInterface)(IConnectionList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IConnectionList* self);
  uint32_t (*Release)(IConnectionList* self);
  HRESULT (*GetTypeInfoCount)(IConnectionList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IConnectionList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IConnectionList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IConnectionList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IConnectionList */
  HRESULT (*get_ByName)(IConnectionList* self, BSTR name, IConnection** result);
  HRESULT (*get_ByIndex)(IConnectionList* self, int32_t index, IConnection** result);
  HRESULT (*get_Count)(IConnectionList* self, int32_t* result);
  HRESULT (*SaveModelList)(IConnectionList* self);
  HRESULT (*AddNew)(IConnectionList* self, BSTR name, VARIANT_BOOL IsFileConnection, IConnection** result);
  HRESULT (*get_ModelByFullName)(IConnectionList* self, BSTR fullName, IModel** result);
  HRESULT (*AddNewAndEditProperties)(IConnectionList* self, IConnection** result);
} IConnectionListVtbl;
struct IConnectionList {
  const IConnectionListVtbl* lpVtbl;
};
#define DISPID_IConnectionList_ByName 201
#define DISPID_IConnectionList_ByIndex 202
#define DISPID_IConnectionList_Count 204
#define DISPID_IConnectionList_SaveModelList 205
#define DISPID_IConnectionList_AddNew 203
#define DISPID_IConnectionList_ModelByFullName 206
#define DISPID_IConnectionList_AddNewAndEditProperties 207

typedef struct IConnectionVtbl {
  HRESULT (*QueryInterface)(IConnection* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IConnection* self);
  uint32_t (*Release)(IConnection* self);
  HRESULT (*GetTypeInfoCount)(IConnection* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IConnection* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IConnection* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IConnection* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IConnection */
  HRESULT (*get_ModelList)(IConnection* self, IModelList** result);
  HRESULT (*get_IsFileConnection)(IConnection* self, VARIANT_BOOL* result);
  HRESULT (*get_IsDW)(IConnection* self, VARIANT_BOOL* result);
  HRESULT (*Delete)(IConnection* self);
  HRESULT (*AddModel)(IConnection* self, BSTR name, ModelType ModelType, IModel** result);
  HRESULT (*get_Database)(IConnection* self, BSTR* result);
  HRESULT (*put_Database)(IConnection* self, BSTR value);
  HRESULT (*get_TableNameList)(IConnection* self, ITextList** result);
  HRESULT (*Save)(IConnection* self);
  HRESULT (*get_VariableList)(IConnection* self, ITextList** result);
  HRESULT (*get_IsSucceeded)(IConnection* self, BSTR* Message, VARIANT_BOOL* result);
  HRESULT (*get_HostName)(IConnection* self, BSTR* result);
  HRESULT (*put_HostName)(IConnection* self, BSTR value);
  HRESULT (*get_User_Name)(IConnection* self, BSTR* result);
  HRESULT (*put_User_Name)(IConnection* self, BSTR value);
  HRESULT (*put_Password)(IConnection* self, BSTR value);
  HRESULT (*get_Driver)(IConnection* self, DriverType* result);
  HRESULT (*put_Driver)(IConnection* self, DriverType value);
  HRESULT (*get_Params)(IConnection* self, BSTR* result);
  HRESULT (*put_Params)(IConnection* self, BSTR value);
  HRESULT (*get_SQLSyntax)(IConnection* self, SQLSyntax* result);
  HRESULT (*put_SQLSyntax)(IConnection* self, const SQLSyntax* value);
  HRESULT (*InitializeDefaultSQLSyntax)(IConnection* self);
  HRESULT (*InitializeDefaultParams)(IConnection* self);
  HRESULT (*get_IsFieldWithAlias)(IConnection* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFieldWithAlias)(IConnection* self, VARIANT_BOOL value);
  HRESULT (*get_Description)(IConnection* self, BSTR* result);
  HRESULT (*put_Description)(IConnection* self, BSTR value);
  HRESULT (*UpdateTableNameList)(IConnection* self);
  HRESULT (*get_name)(IConnection* self, BSTR* result);
  HRESULT (*put_name)(IConnection* self, BSTR value);
  HRESULT (*AddModelDW)(IConnection* self, BSTR name, BSTR folder, ModelType ModelType, IModel** result);
  HRESULT (*get_IsNewComponentUniDAC)(IConnection* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNewComponentUniDAC)(IConnection* self, VARIANT_BOOL value);
  HRESULT (*EditProperties)(IConnection* self);
  HRESULT (*get_CreateTableParameter)(IConnection* self, BSTR* result);
  HRESULT (*put_CreateTableParameter)(IConnection* self, BSTR value);
  HRESULT (*get_DateFormat)(IConnection* self, BSTR* result);
  HRESULT (*put_DateFormat)(IConnection* self, BSTR value);
  HRESULT (*get_DateSeparator)(IConnection* self, BSTR* result);
  HRESULT (*put_DateSeparator)(IConnection* self, BSTR value);
  HRESULT (*get_DropTableParameter)(IConnection* self, BSTR* result);
  HRESULT (*put_DropTableParameter)(IConnection* self, BSTR value);
  HRESULT (*get_FullOuterJoin)(IConnection* self, BSTR* result);
  HRESULT (*put_FullOuterJoin)(IConnection* self, BSTR value);
  HRESULT (*get_LeftBooleanDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftBooleanDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_LeftDateDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftDateDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_LeftFieldDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftFieldDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_LeftNumericDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftNumericDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_LeftOuterJoin)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftOuterJoin)(IConnection* self, BSTR value);
  HRESULT (*get_LeftTableDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftTableDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_LeftTextDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_LeftTextDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightBooleanDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightBooleanDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightDateDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightDateDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightNumericDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightNumericDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightTableDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightTableDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightTextDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightTextDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightFieldDelimiter)(IConnection* self, BSTR* result);
  HRESULT (*put_RightFieldDelimiter)(IConnection* self, BSTR value);
  HRESULT (*get_RightOuterJoin)(IConnection* self, BSTR* result);
  HRESULT (*put_RightOuterJoin)(IConnection* self, BSTR value);
  HRESULT (*Test)(IConnection* self, BSTR* result);
} IConnectionVtbl;
struct IConnection {
  const IConnectionVtbl* lpVtbl;
};
#define DISPID_IConnection_ModelList 202
#define DISPID_IConnection_IsFileConnection 203
#define DISPID_IConnection_IsDW 204
#define DISPID_IConnection_Delete 205
#define DISPID_IConnection_AddModel 206
#define DISPID_IConnection_Database 214
#define DISPID_IConnection_TableNameList 215
#define DISPID_IConnection_Save 216
#define DISPID_IConnection_VariableList 217
#define DISPID_IConnection_IsSucceeded 218
#define DISPID_IConnection_HostName 220
#define DISPID_IConnection_User_Name 221
#define DISPID_IConnection_Password 222
#define DISPID_IConnection_Driver 223
#define DISPID_IConnection_Params 224
#define DISPID_IConnection_SQLSyntax 207
#define DISPID_IConnection_InitializeDefaultSQLSyntax 208
#define DISPID_IConnection_InitializeDefaultParams 209
#define DISPID_IConnection_IsFieldWithAlias 210
#define DISPID_IConnection_Description 211
#define DISPID_IConnection_UpdateTableNameList 212
#define DISPID_IConnection_name 201
#define DISPID_IConnection_AddModelDW 213
#define DISPID_IConnection_IsNewComponentUniDAC 219
#define DISPID_IConnection_EditProperties 225
#define DISPID_IConnection_CreateTableParameter 226
#define DISPID_IConnection_DateFormat 227
#define DISPID_IConnection_DateSeparator 228
#define DISPID_IConnection_DropTableParameter 229
#define DISPID_IConnection_FullOuterJoin 230
#define DISPID_IConnection_LeftBooleanDelimiter 231
#define DISPID_IConnection_LeftDateDelimiter 232
#define DISPID_IConnection_LeftFieldDelimiter 233
#define DISPID_IConnection_LeftNumericDelimiter 234
#define DISPID_IConnection_LeftOuterJoin 235
#define DISPID_IConnection_LeftTableDelimiter 236
#define DISPID_IConnection_LeftTextDelimiter 237
#define DISPID_IConnection_RightBooleanDelimiter 238
#define DISPID_IConnection_RightDateDelimiter 239
#define DISPID_IConnection_RightNumericDelimiter 240
#define DISPID_IConnection_RightTableDelimiter 241
#define DISPID_IConnection_RightTextDelimiter 242
#define DISPID_IConnection_RightFieldDelimiter 243
#define DISPID_IConnection_RightOuterJoin 244
#define DISPID_IConnection_Test 245

typedef struct IUserListVtbl {
  HRESULT (*QueryInterface)(IUserList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IUserList* self);
  uint32_t (*Release)(IUserList* self);
  HRESULT (*GetTypeInfoCount)(IUserList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IUserList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IUserList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IUserList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IUserList */
  HRESULT (*get_ByName)(IUserList* self, BSTR name, IUser** result);
  HRESULT (*get_ByIndex)(IUserList* self, int32_t index, IUser** result);
  HRESULT (*get_Count)(IUserList* self, int32_t* result);
  HRESULT (*Save)(IUserList* self);
  HRESULT (*AddNew)(IUserList* self, BSTR name, IUser* supervisor, BSTR Password, BSTR email);
  HRESULT (*get_Admin)(IUserList* self, IUser** result);
  HRESULT (*IsPasswordValid)(IUserList* self, IUser* User, BSTR Password, VARIANT_BOOL* result);
} IUserListVtbl;
struct IUserList {
  const IUserListVtbl* lpVtbl;
};
#define DISPID_IUserList_ByName 202
#define DISPID_IUserList_ByIndex 203
#define DISPID_IUserList_Count 204
#define DISPID_IUserList_Save 205
#define DISPID_IUserList_AddNew 201
#define DISPID_IUserList_Admin 206
#define DISPID_IUserList_IsPasswordValid 207

typedef struct IUserVtbl {
  HRESULT (*QueryInterface)(IUser* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IUser* self);
  uint32_t (*Release)(IUser* self);
  HRESULT (*GetTypeInfoCount)(IUser* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IUser* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IUser* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IUser* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IUser */
  HRESULT (*get_name)(IUser* self, BSTR* result);
  HRESULT (*put_name)(IUser* self, BSTR value);
  HRESULT (*get_email)(IUser* self, BSTR* result);
  HRESULT (*put_email)(IUser* self, BSTR value);
  HRESULT (*put_Password)(IUser* self, BSTR value);
  HRESULT (*Delete)(IUser* self);
  HRESULT (*get_ancestor)(IUser* self, IUser** result);
  HRESULT (*get_IsGroup)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsGroup)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsAdmin)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*get_AuthorizedModelList)(IUser* self, IAuthorizedModelList** result);
  HRESULT (*get_FilterGroupWhere)(IUser* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(IUser* self, IFilterGroup** result);
  HRESULT (*ExcludeModel)(IUser* self, IModel* Model);
  HRESULT (*AddModel)(IUser* self, IModel* Model, IDistributedDirectory* DistributedDirectory);
  HRESULT (*get_IsBuilderAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsBuilderAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsViewerAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsViewerAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsMessengerAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsMessengerAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsModelManagementAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsModelManagementAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsUserManagementAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsUserManagementAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsPasswordRulesAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPasswordRulesAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsDataAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDataAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*CheckPassword)(IUser* self, BSTR Password, VARIANT_BOOL* result);
  HRESULT (*get_DefaultLanguage)(IUser* self, ILanguage** result);
  HRESULT (*put_DefaultLanguage)(IUser* self, ILanguage* value);
  HRESULT (*get_IsPageAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPageAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsCenterAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCenterAuthorized)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_IsFromActiveDirectory)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFromActiveDirectory)(IUser* self, VARIANT_BOOL value);
  HRESULT (*get_Attributs)(IUser* self, ITextList** result);
  HRESULT (*get_AdminGuid)(IUser* self, BSTR* result);
  HRESULT (*get_IsViewerAnalysisAuthorized)(IUser* self, VARIANT_BOOL* result);
  HRESULT (*put_IsViewerAnalysisAuthorized)(IUser* self, VARIANT_BOOL value);
} IUserVtbl;
struct IUser {
  const IUserVtbl* lpVtbl;
};
#define DISPID_IUser_name 201
#define DISPID_IUser_email 202
#define DISPID_IUser_Password 203
#define DISPID_IUser_Delete 204
#define DISPID_IUser_ancestor 205
#define DISPID_IUser_IsGroup 206
#define DISPID_IUser_IsAdmin 207
#define DISPID_IUser_AuthorizedModelList 208
#define DISPID_IUser_FilterGroupWhere 209
#define DISPID_IUser_FilterGroupHaving 210
#define DISPID_IUser_ExcludeModel 211
#define DISPID_IUser_AddModel 212
#define DISPID_IUser_IsBuilderAuthorized 213
#define DISPID_IUser_IsViewerAuthorized 214
#define DISPID_IUser_IsMessengerAuthorized 215
#define DISPID_IUser_IsModelManagementAuthorized 217
#define DISPID_IUser_IsUserManagementAuthorized 216
#define DISPID_IUser_IsPasswordRulesAuthorized 218
#define DISPID_IUser_IsDataAuthorized 219
#define DISPID_IUser_CheckPassword 220
#define DISPID_IUser_DefaultLanguage 221
#define DISPID_IUser_IsPageAuthorized 222
#define DISPID_IUser_IsCenterAuthorized 223
#define DISPID_IUser_IsFromActiveDirectory 224
#define DISPID_IUser_Attributs 225
#define DISPID_IUser_AdminGuid 226
#define DISPID_IUser_IsViewerAnalysisAuthorized 227

typedef struct IApplicationDataVtbl {
  HRESULT (*QueryInterface)(IApplicationData* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IApplicationData* self);
  uint32_t (*Release)(IApplicationData* self);
  HRESULT (*GetTypeInfoCount)(IApplicationData* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IApplicationData* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IApplicationData* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IApplicationData* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IApplicationData */
  HRESULT (*get_Version)(IApplicationData* self, BSTR* result);
  HRESULT (*get_Syntax)(IApplicationData* self, BSTR word, int32_t max, BSTR* result);
  HRESULT (*get_ProjectList)(IApplicationData* self, IProjectList** result);
  HRESULT (*get_CurrentProject)(IApplicationData* self, IProject** result);
  HRESULT (*put_CurrentProject)(IApplicationData* self, IProject* value);
  HRESULT (*get_Publisher)(IApplicationData* self, BSTR* result);
  HRESULT (*get_Preference)(IApplicationData* self, IPreferenceData** result);
} IApplicationDataVtbl;
struct IApplicationData {
  const IApplicationDataVtbl* lpVtbl;
};
#define DISPID_IApplicationData_Version 205
#define DISPID_IApplicationData_Syntax 206
#define DISPID_IApplicationData_ProjectList 201
#define DISPID_IApplicationData_CurrentProject 202
#define DISPID_IApplicationData_Publisher 203
#define DISPID_IApplicationData_Preference 204

typedef struct IModelListVtbl {
  HRESULT (*QueryInterface)(IModelList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IModelList* self);
  uint32_t (*Release)(IModelList* self);
  HRESULT (*GetTypeInfoCount)(IModelList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IModelList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IModelList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IModelList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IModelList */
  HRESULT (*get_Count)(IModelList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IModelList* self, int32_t index, IModel** result);
  HRESULT (*get_ByName)(IModelList* self, BSTR name, IModel** result);
} IModelListVtbl;
struct IModelList {
  const IModelListVtbl* lpVtbl;
};
#define DISPID_IModelList_Count 201
#define DISPID_IModelList_ByIndex 202
#define DISPID_IModelList_ByName 203

typedef struct IModelVtbl {
  HRESULT (*QueryInterface)(IModel* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IModel* self);
  uint32_t (*Release)(IModel* self);
  HRESULT (*GetTypeInfoCount)(IModel* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IModel* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IModel* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IModel* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IModel */
  HRESULT (*get_name)(IModel* self, BSTR* result);
  HRESULT (*put_name)(IModel* self, BSTR value);
  HRESULT (*get_TableList)(IModel* self, ITableList** result);
  HRESULT (*get_fullName)(IModel* self, BSTR* result);
  HRESULT (*Delete)(IModel* self);
  HRESULT (*get_JoinList)(IModel* self, IJoinList** result);
  HRESULT (*get_FilterGroupWhere)(IModel* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(IModel* self, IFilterGroup** result);
  HRESULT (*get_FieldList)(IModel* self, IFieldBIList** result);
  HRESULT (*get_Description)(IModel* self, BSTR* result);
  HRESULT (*put_Description)(IModel* self, BSTR value);
  HRESULT (*get_IsLoading)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLoading)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsCountLine)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCountLine)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_UpdateFrequency)(IModel* self, FrequencyType* result);
  HRESULT (*put_UpdateFrequency)(IModel* self, FrequencyType value);
  HRESULT (*get_UpdateDate)(IModel* self, DATE* result);
  HRESULT (*put_UpdateDate)(IModel* self, DATE value);
  HRESULT (*get_InsertionType)(IModel* self, InsertionType* result);
  HRESULT (*put_InsertionType)(IModel* self, InsertionType value);
  HRESULT (*get_IsTimeOut)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTimeOut)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_TimeOut)(IModel* self, DATE* result);
  HRESULT (*put_TimeOut)(IModel* self, DATE value);
  HRESULT (*get_IsSQLTableAutomaticallyNamed)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLTableAutomaticallyNamed)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLTableName)(IModel* self, BSTR* result);
  HRESULT (*put_SQLTableName)(IModel* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLText)(IModel* self, BSTR* result);
  HRESULT (*put_SQLText)(IModel* self, BSTR value);
  HRESULT (*AddTransformedField)(IModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result);
  HRESULT (*AddTable)(IModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result);
  HRESULT (*AddJoin)(IModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result);
  HRESULT (*AddGroupField)(IModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*AddFieldBI)(IModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*get_IsExcelModel)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsTextModel)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsConsoModel)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*get_AsExcelModel)(IModel* self, IExcelModel** result);
  HRESULT (*get_AsTextModel)(IModel* self, ITextModel** result);
  HRESULT (*get_AsConsoModel)(IModel* self, IConsoModel** result);
  HRESULT (*get_type)(IModel* self, ModelType* result);
  HRESULT (*get_folder)(IModel* self, BSTR* result);
  HRESULT (*get_AsModel)(IModel* self, IModel** result);
  HRESULT (*get_IsModified)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*get_QueryList)(IModel* self, IQueryList** result);
  HRESULT (*AddQuery)(IModel* self, BSTR name, IQuery** result);
  HRESULT (*get_VirtualLinkList)(IModel* self, IVirtualLinkList** result);
  HRESULT (*AddVirtualLink)(IModel* self, IField* Field1, IField* Field2, IVirtualLink** result);
  HRESULT (*DuplicateTo)(IModel* self, IConnection* Connection, BSTR folder, IModel** result);
  HRESULT (*MoveTo)(IModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result);
  HRESULT (*get_SourceConnection)(IModel* self, IConnection** result);
  HRESULT (*get_DeleteLinesIsAutomaticSQLText)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_DeleteLinesIsAutomaticSQLText)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_DeleteLinesSQLText)(IModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesSQLText)(IModel* self, BSTR value);
  HRESULT (*get_DeleteLinesField)(IModel* self, IFieldBI** result);
  HRESULT (*put_DeleteLinesField)(IModel* self, IFieldBI* value);
  HRESULT (*get_DeleteLinesOperator)(IModel* self, OperatorType* result);
  HRESULT (*put_DeleteLinesOperator)(IModel* self, OperatorType value);
  HRESULT (*get_DeleteLinesValue1)(IModel* self, ITextList** result);
  HRESULT (*get_DeleteLinesValue2)(IModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesValue2)(IModel* self, BSTR value);
  HRESULT (*get_Translation)(IModel* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IModel* self, BSTR id, BSTR value);
  HRESULT (*get_DestinationPath)(IModel* self, BSTR* result);
  HRESULT (*put_DestinationPath)(IModel* self, BSTR value);
  HRESULT (*get_IsCSVWithLabel)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCSVWithLabel)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsIncludeSourceModel)(IModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIncludeSourceModel)(IModel* self, VARIANT_BOOL value);
  HRESULT (*get_CountMultipleRaws)(IModel* self, int32_t* result);
  HRESULT (*put_CountMultipleRaws)(IModel* self, int32_t value);
  HRESULT (*get_InsertionDestination)(IModel* self, InsertionDestinationType* result);
  HRESULT (*put_InsertionDestination)(IModel* self, InsertionDestinationType value);
  HRESULT (*get_KeyInsertUpdate)(IModel* self, IFieldBI** result);
  HRESULT (*put_KeyInsertUpdate)(IModel* self, IFieldBI* value);
} IModelVtbl;
struct IModel {
  const IModelVtbl* lpVtbl;
};
#define DISPID_IModel_name 201
#define DISPID_IModel_TableList 202
#define DISPID_IModel_fullName 203
#define DISPID_IModel_Delete 204
#define DISPID_IModel_JoinList 205
#define DISPID_IModel_FilterGroupWhere 206
#define DISPID_IModel_FilterGroupHaving 207
#define DISPID_IModel_FieldList 208
#define DISPID_IModel_Description 209
#define DISPID_IModel_IsLoading 210
#define DISPID_IModel_IsCountLine 211
#define DISPID_IModel_UpdateFrequency 212
#define DISPID_IModel_UpdateDate 213
#define DISPID_IModel_InsertionType 214
#define DISPID_IModel_IsTimeOut 215
#define DISPID_IModel_TimeOut 216
#define DISPID_IModel_IsSQLTableAutomaticallyNamed 217
#define DISPID_IModel_SQLTableName 218
#define DISPID_IModel_IsAutomaticSQLText 219
#define DISPID_IModel_SQLText 220
#define DISPID_IModel_AddTransformedField 221
#define DISPID_IModel_AddTable 222
#define DISPID_IModel_AddJoin 223
#define DISPID_IModel_AddGroupField 224
#define DISPID_IModel_AddFieldBI 225
#define DISPID_IModel_IsExcelModel 226
#define DISPID_IModel_IsTextModel 227
#define DISPID_IModel_IsConsoModel 228
#define DISPID_IModel_AsExcelModel 229
#define DISPID_IModel_AsTextModel 230
#define DISPID_IModel_AsConsoModel 231
#define DISPID_IModel_type 232
#define DISPID_IModel_folder 233
#define DISPID_IModel_AsModel 234
#define DISPID_IModel_IsModified 235
#define DISPID_IModel_QueryList 236
#define DISPID_IModel_AddQuery 237
#define DISPID_IModel_VirtualLinkList 238
#define DISPID_IModel_AddVirtualLink 239
#define DISPID_IModel_DuplicateTo 240
#define DISPID_IModel_MoveTo 241
#define DISPID_IModel_SourceConnection 242
#define DISPID_IModel_DeleteLinesIsAutomaticSQLText 243
#define DISPID_IModel_DeleteLinesSQLText 244
#define DISPID_IModel_DeleteLinesField 245
#define DISPID_IModel_DeleteLinesOperator 246
#define DISPID_IModel_DeleteLinesValue1 247
#define DISPID_IModel_DeleteLinesValue2 248
#define DISPID_IModel_Translation 249
#define DISPID_IModel_DestinationPath 250
#define DISPID_IModel_IsCSVWithLabel 251
#define DISPID_IModel_IsIncludeSourceModel 252
#define DISPID_IModel_CountMultipleRaws 253
#define DISPID_IModel_InsertionDestination 254
#define DISPID_IModel_KeyInsertUpdate 255

typedef struct ITableListVtbl {
  HRESULT (*QueryInterface)(ITableList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ITableList* self);
  uint32_t (*Release)(ITableList* self);
  HRESULT (*GetTypeInfoCount)(ITableList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ITableList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ITableList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ITableList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ITableList */
  HRESULT (*get_Count)(ITableList* self, int32_t* result);
  HRESULT (*get_ByIndex)(ITableList* self, int32_t index, ITable** result);
  HRESULT (*get_ByName)(ITableList* self, BSTR alias, ITable** result);
  HRESULT (*get_ByAlias)(ITableList* self, BSTR name, ITable** result);
} ITableListVtbl;
struct ITableList {
  const ITableListVtbl* lpVtbl;
};
#define DISPID_ITableList_Count 201
#define DISPID_ITableList_ByIndex 202
#define DISPID_ITableList_ByName 203
#define DISPID_ITableList_ByAlias 204

typedef struct ITableVtbl {
  HRESULT (*QueryInterface)(ITable* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ITable* self);
  uint32_t (*Release)(ITable* self);
  HRESULT (*GetTypeInfoCount)(ITable* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ITable* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ITable* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ITable* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ITable */
  HRESULT (*get_name)(ITable* self, BSTR* result);
  HRESULT (*put_name)(ITable* self, BSTR value);
  HRESULT (*Delete)(ITable* self);
  HRESULT (*get_alias)(ITable* self, BSTR* result);
  HRESULT (*put_alias)(ITable* self, BSTR value);
  HRESULT (*get_FieldList)(ITable* self, IFieldList** result);
  HRESULT (*get_Left)(ITable* self, int32_t* result);
  HRESULT (*put_Left)(ITable* self, int32_t value);
  HRESULT (*get_Top)(ITable* self, int32_t* result);
  HRESULT (*put_Top)(ITable* self, int32_t value);
  HRESULT (*get_Width)(ITable* self, int32_t* result);
  HRESULT (*put_Width)(ITable* self, int32_t value);
  HRESULT (*get_Height)(ITable* self, int32_t* result);
  HRESULT (*put_Height)(ITable* self, int32_t value);
  HRESULT (*ChangeSource)(ITable* self, BSTR newName, IModel* newSourceModel);
  HRESULT (*get_SQLName)(ITable* self, BSTR* result);
  HRESULT (*AddField)(ITable* self, BSTR name, FieldType type, int32_t Size, IField** result);
  HRESULT (*get_SourceModel)(ITable* self, IModel** result);
  HRESULT (*get_SQLAlias)(ITable* self, BSTR* result);
  HRESULT (*RefreshFieldList)(ITable* self, VARIANT_BOOL isDeleteOldUsedFields);
} ITableVtbl;
struct ITable {
  const ITableVtbl* lpVtbl;
};
#define DISPID_ITable_name 201
#define DISPID_ITable_Delete 202
#define DISPID_ITable_alias 203
#define DISPID_ITable_FieldList 204
#define DISPID_ITable_Left 205
#define DISPID_ITable_Top 206
#define DISPID_ITable_Width 207
#define DISPID_ITable_Height 208
#define DISPID_ITable_ChangeSource 209
#define DISPID_ITable_SQLName 210
#define DISPID_ITable_AddField 211
#define DISPID_ITable_SourceModel 212
#define DISPID_ITable_SQLAlias 213
#define DISPID_ITable_RefreshFieldList 214

typedef struct IFieldListVtbl {
  HRESULT (*QueryInterface)(IFieldList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldList* self);
  uint32_t (*Release)(IFieldList* self);
  HRESULT (*GetTypeInfoCount)(IFieldList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFieldList */
  HRESULT (*get_Count)(IFieldList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IFieldList* self, int32_t index, IField** result);
  HRESULT (*get_ByName)(IFieldList* self, BSTR name, IField** result);
  HRESULT (*get_BySQLName)(IFieldList* self, BSTR SQLName, IField** result);
} IFieldListVtbl;
struct IFieldList {
  const IFieldListVtbl* lpVtbl;
};
#define DISPID_IFieldList_Count 201
#define DISPID_IFieldList_ByIndex 202
#define DISPID_IFieldList_ByName 203
#define DISPID_IFieldList_BySQLName 204

typedef struct IFieldVtbl {
  HRESULT (*QueryInterface)(IField* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IField* self);
  uint32_t (*Release)(IField* self);
  HRESULT (*GetTypeInfoCount)(IField* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IField* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IField* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IField* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IField */
  HRESULT (*get_name)(IField* self, BSTR* result);
  HRESULT (*put_name)(IField* self, BSTR value);
  HRESULT (*get_FieldType)(IField* self, FieldType* result);
  HRESULT (*put_FieldType)(IField* self, FieldType value);
  HRESULT (*get_Size)(IField* self, int32_t* result);
  HRESULT (*put_Size)(IField* self, int32_t value);
  HRESULT (*get_SQLName)(IField* self, BSTR* result);
  HRESULT (*put_SQLName)(IField* self, BSTR value);
  HRESULT (*get_SourceTable)(IField* self, ITable** result);
  HRESULT (*get_ValueList)(IField* self, ITextList** result);
  HRESULT (*RefreshValueList)(IField* self, BSTR* errorMessage, VARIANT_BOOL* result);
  HRESULT (*Delete)(IField* self);
  HRESULT (*get_SourceModel)(IField* self, IModel** result);
  HRESULT (*get_AliasSQL)(IField* self, BSTR* result);
  HRESULT (*get_IsFieldConso)(IField* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFieldConso)(IField* self, IFieldConso** result);
} IFieldVtbl;
struct IField {
  const IFieldVtbl* lpVtbl;
};
#define DISPID_IField_name 201
#define DISPID_IField_FieldType 202
#define DISPID_IField_Size 203
#define DISPID_IField_SQLName 204
#define DISPID_IField_SourceTable 205
#define DISPID_IField_ValueList 206
#define DISPID_IField_RefreshValueList 207
#define DISPID_IField_Delete 208
#define DISPID_IField_SourceModel 209
#define DISPID_IField_AliasSQL 210
#define DISPID_IField_IsFieldConso 211
#define DISPID_IField_AsFieldConso 212

typedef struct IDistributedDirectoryListVtbl {
  HRESULT (*QueryInterface)(IDistributedDirectoryList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IDistributedDirectoryList* self);
  uint32_t (*Release)(IDistributedDirectoryList* self);
  HRESULT (*GetTypeInfoCount)(IDistributedDirectoryList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IDistributedDirectoryList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IDistributedDirectoryList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IDistributedDirectoryList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IDistributedDirectoryList */
  HRESULT (*get_Count)(IDistributedDirectoryList* self, int32_t* result);
  HRESULT (*get_ByName)(IDistributedDirectoryList* self, BSTR name, IDistributedDirectory** result);
  HRESULT (*get_ByIndex)(IDistributedDirectoryList* self, int32_t index, IDistributedDirectory** result);
  HRESULT (*AddNew)(IDistributedDirectoryList* self, BSTR name, IDistributedDirectory** result);
  HRESULT (*Save)(IDistributedDirectoryList* self);
} IDistributedDirectoryListVtbl;
struct IDistributedDirectoryList {
  const IDistributedDirectoryListVtbl* lpVtbl;
};
#define DISPID_IDistributedDirectoryList_Count 201
#define DISPID_IDistributedDirectoryList_ByName 202
#define DISPID_IDistributedDirectoryList_ByIndex 203
#define DISPID_IDistributedDirectoryList_AddNew 204
#define DISPID_IDistributedDirectoryList_Save 205

typedef struct IDistributedDirectoryVtbl {
  HRESULT (*QueryInterface)(IDistributedDirectory* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IDistributedDirectory* self);
  uint32_t (*Release)(IDistributedDirectory* self);
  HRESULT (*GetTypeInfoCount)(IDistributedDirectory* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IDistributedDirectory* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IDistributedDirectory* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IDistributedDirectory* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IDistributedDirectory */
  HRESULT (*get_name)(IDistributedDirectory* self, BSTR* result);
  HRESULT (*put_name)(IDistributedDirectory* self, BSTR value);
  HRESULT (*get_ModelList)(IDistributedDirectory* self, IModelList** result);
  HRESULT (*AddModel)(IDistributedDirectory* self, IModel* Model);
  HRESULT (*RemoveModel)(IDistributedDirectory* self, IModel* Model);
  HRESULT (*get_CountModel)(IDistributedDirectory* self, int32_t* result);
  HRESULT (*Delete)(IDistributedDirectory* self);
  HRESULT (*get_Translation)(IDistributedDirectory* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IDistributedDirectory* self, BSTR id, BSTR value);
} IDistributedDirectoryVtbl;
struct IDistributedDirectory {
  const IDistributedDirectoryVtbl* lpVtbl;
};
#define DISPID_IDistributedDirectory_name 201
#define DISPID_IDistributedDirectory_ModelList 202
#define DISPID_IDistributedDirectory_AddModel 203
#define DISPID_IDistributedDirectory_RemoveModel 204
#define DISPID_IDistributedDirectory_CountModel 205
#define DISPID_IDistributedDirectory_Delete 206
#define DISPID_IDistributedDirectory_Translation 207

typedef struct IFieldBIVtbl {
  HRESULT (*QueryInterface)(IFieldBI* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldBI* self);
  uint32_t (*Release)(IFieldBI* self);
  HRESULT (*GetTypeInfoCount)(IFieldBI* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldBI* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldBI* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldBI* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IField */
  HRESULT (*get_name)(IFieldBI* self, BSTR* result);
  HRESULT (*put_name)(IFieldBI* self, BSTR value);
  HRESULT (*get_FieldType)(IFieldBI* self, FieldType* result);
  HRESULT (*put_FieldType)(IFieldBI* self, FieldType value);
  HRESULT (*get_Size)(IFieldBI* self, int32_t* result);
  HRESULT (*put_Size)(IFieldBI* self, int32_t value);
  HRESULT (*get_SQLName)(IFieldBI* self, BSTR* result);
  HRESULT (*put_SQLName)(IFieldBI* self, BSTR value);
  HRESULT (*get_SourceTable)(IFieldBI* self, ITable** result);
  HRESULT (*get_ValueList)(IFieldBI* self, ITextList** result);
  HRESULT (*RefreshValueList)(IFieldBI* self, BSTR* errorMessage, VARIANT_BOOL* result);
  HRESULT (*Delete)(IFieldBI* self);
  HRESULT (*get_SourceModel)(IFieldBI* self, IModel** result);
  HRESULT (*get_AliasSQL)(IFieldBI* self, BSTR* result);
  HRESULT (*get_IsFieldConso)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFieldConso)(IFieldBI* self, IFieldConso** result);
  /* IFieldBI */
  HRESULT (*get_Formula)(IFieldBI* self, BSTR* result);
  HRESULT (*put_Formula)(IFieldBI* self, BSTR value);
  HRESULT (*get_Aggregation)(IFieldBI* self, AggregationType* result);
  HRESULT (*put_Aggregation)(IFieldBI* self, AggregationType value);
  HRESULT (*get_Sort)(IFieldBI* self, SortType* result);
  HRESULT (*put_Sort)(IFieldBI* self, SortType value);
  HRESULT (*get_IsIndex)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIndex)(IFieldBI* self, VARIANT_BOOL value);
  HRESULT (*get_IsVisible)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsVisible)(IFieldBI* self, VARIANT_BOOL value);
  HRESULT (*get_IsSQLNameCustomized)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLNameCustomized)(IFieldBI* self, VARIANT_BOOL value);
  HRESULT (*get_parentGroup)(IFieldBI* self, IFieldBI** result);
  HRESULT (*put_parentGroup)(IFieldBI* self, IFieldBI* value);
  HRESULT (*get_IsCalculatedByDB)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCalculatedByDB)(IFieldBI* self, VARIANT_BOOL value);
  HRESULT (*get_Qualification)(IFieldBI* self, QualificationType* result);
  HRESULT (*put_Qualification)(IFieldBI* self, QualificationType value);
  HRESULT (*get_IsGroup)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*get_AsField)(IFieldBI* self, IField** result);
  HRESULT (*get_Description)(IFieldBI* self, BSTR* result);
  HRESULT (*put_Description)(IFieldBI* self, BSTR value);
  HRESULT (*get_SourceField)(IFieldBI* self, IField** result);
  HRESULT (*GetSourceFieldList)(IFieldBI* self, IFieldList** result);
  HRESULT (*get_FormulaAggregation)(IFieldBI* self, FormulaAggregationType* result);
  HRESULT (*put_FormulaAggregation)(IFieldBI* self, FormulaAggregationType value);
  HRESULT (*get_IsTotalCalculatedFromFormula)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTotalCalculatedFromFormula)(IFieldBI* self, VARIANT_BOOL value);
  HRESULT (*get_NumberFormat)(IFieldBI* self, BSTR* result);
  HRESULT (*put_NumberFormat)(IFieldBI* self, BSTR value);
  HRESULT (*get_DisplayFormat)(IFieldBI* self, BSTR* result);
  HRESULT (*put_DisplayFormat)(IFieldBI* self, BSTR value);
  HRESULT (*get_Translation)(IFieldBI* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IFieldBI* self, BSTR id, BSTR value);
  HRESULT (*get_IsPrimaryKey)(IFieldBI* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPrimaryKey)(IFieldBI* self, VARIANT_BOOL value);
} IFieldBIVtbl;
struct IFieldBI {
  const IFieldBIVtbl* lpVtbl;
};
#define DISPID_IFieldBI_name 201
#define DISPID_IFieldBI_FieldType 202
#define DISPID_IFieldBI_Size 203
#define DISPID_IFieldBI_SQLName 204
#define DISPID_IFieldBI_SourceTable 205
#define DISPID_IFieldBI_ValueList 206
#define DISPID_IFieldBI_RefreshValueList 207
#define DISPID_IFieldBI_Delete 208
#define DISPID_IFieldBI_SourceModel 209
#define DISPID_IFieldBI_AliasSQL 210
#define DISPID_IFieldBI_IsFieldConso 211
#define DISPID_IFieldBI_AsFieldConso 212
#define DISPID_IFieldBI_Formula 301
#define DISPID_IFieldBI_Aggregation 302
#define DISPID_IFieldBI_Sort 303
#define DISPID_IFieldBI_IsIndex 304
#define DISPID_IFieldBI_IsVisible 305
#define DISPID_IFieldBI_IsSQLNameCustomized 306
#define DISPID_IFieldBI_parentGroup 307
#define DISPID_IFieldBI_IsCalculatedByDB 308
#define DISPID_IFieldBI_Qualification 309
#define DISPID_IFieldBI_IsGroup 310
#define DISPID_IFieldBI_AsField 311
#define DISPID_IFieldBI_Description 312
#define DISPID_IFieldBI_SourceField 313
#define DISPID_IFieldBI_GetSourceFieldList 314
#define DISPID_IFieldBI_FormulaAggregation 315
#define DISPID_IFieldBI_IsTotalCalculatedFromFormula 316
#define DISPID_IFieldBI_NumberFormat 317
#define DISPID_IFieldBI_DisplayFormat 318
#define DISPID_IFieldBI_Translation 319
#define DISPID_IFieldBI_IsPrimaryKey 320

typedef struct IJoinListVtbl {
  HRESULT (*QueryInterface)(IJoinList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IJoinList* self);
  uint32_t (*Release)(IJoinList* self);
  HRESULT (*GetTypeInfoCount)(IJoinList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IJoinList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IJoinList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IJoinList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IJoinList */
  HRESULT (*get_Count)(IJoinList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IJoinList* self, int32_t index, IJoin** result);
} IJoinListVtbl;
struct IJoinList {
  const IJoinListVtbl* lpVtbl;
};
#define DISPID_IJoinList_Count 201
#define DISPID_IJoinList_ByIndex 202

typedef struct IJoinVtbl {
  HRESULT (*QueryInterface)(IJoin* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IJoin* self);
  uint32_t (*Release)(IJoin* self);
  HRESULT (*GetTypeInfoCount)(IJoin* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IJoin* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IJoin* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IJoin* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IJoin */
  HRESULT (*get_Table1)(IJoin* self, ITable** result);
  HRESULT (*get_Table2)(IJoin* self, ITable** result);
  HRESULT (*get_Field1)(IJoin* self, IField** result);
  HRESULT (*put_Field1)(IJoin* self, IField* value);
  HRESULT (*get_Field2)(IJoin* self, IField** result);
  HRESULT (*put_Field2)(IJoin* self, IField* value);
  HRESULT (*get_Type_)(IJoin* self, JoinType* result);
  HRESULT (*put_Type_)(IJoin* self, JoinType value);
  HRESULT (*get_joinOperator)(IJoin* self, OperatorType* result);
  HRESULT (*put_joinOperator)(IJoin* self, OperatorType value);
  HRESULT (*get_SQLText)(IJoin* self, BSTR* result);
  HRESULT (*put_SQLText)(IJoin* self, BSTR value);
  HRESULT (*get_IsDynamicSQLText)(IJoin* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDynamicSQLText)(IJoin* self, VARIANT_BOOL value);
  HRESULT (*Delete)(IJoin* self);
  HRESULT (*get_Color)(IJoin* self, int32_t* result);
  HRESULT (*put_Color)(IJoin* self, int32_t value);
} IJoinVtbl;
struct IJoin {
  const IJoinVtbl* lpVtbl;
};
#define DISPID_IJoin_Table1 201
#define DISPID_IJoin_Table2 202
#define DISPID_IJoin_Field1 203
#define DISPID_IJoin_Field2 204
#define DISPID_IJoin_Type_ 205
#define DISPID_IJoin_joinOperator 206
#define DISPID_IJoin_SQLText 207
#define DISPID_IJoin_IsDynamicSQLText 208
#define DISPID_IJoin_Delete 209
#define DISPID_IJoin_Color 210

typedef struct IFilterListVtbl {
  HRESULT (*QueryInterface)(IFilterList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFilterList* self);
  uint32_t (*Release)(IFilterList* self);
  HRESULT (*GetTypeInfoCount)(IFilterList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFilterList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFilterList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFilterList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFilterList */
  HRESULT (*get_Count)(IFilterList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IFilterList* self, int32_t index, IFilterGeneral** result);
} IFilterListVtbl;
struct IFilterList {
  const IFilterListVtbl* lpVtbl;
};
#define DISPID_IFilterList_Count 201
#define DISPID_IFilterList_ByIndex 202

typedef struct IFilterGeneralVtbl {
  HRESULT (*QueryInterface)(IFilterGeneral* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFilterGeneral* self);
  uint32_t (*Release)(IFilterGeneral* self);
  HRESULT (*GetTypeInfoCount)(IFilterGeneral* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFilterGeneral* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFilterGeneral* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFilterGeneral* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFilterGeneral */
  HRESULT (*get_IsNot)(IFilterGeneral* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNot)(IFilterGeneral* self, VARIANT_BOOL value);
  HRESULT (*Delete)(IFilterGeneral* self);
  HRESULT (*get_IsGroup)(IFilterGeneral* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilter)(IFilterGeneral* self, IFilter** result);
  HRESULT (*get_IsFilter)(IFilterGeneral* self, VARIANT_BOOL* result);
  HRESULT (*get_AsGroup)(IFilterGeneral* self, IFilterGroup** result);
  HRESULT (*get_IsFilterReport)(IFilterGeneral* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilterReport)(IFilterGeneral* self, IFilterReport** result);
} IFilterGeneralVtbl;
struct IFilterGeneral {
  const IFilterGeneralVtbl* lpVtbl;
};
#define DISPID_IFilterGeneral_IsNot 201
#define DISPID_IFilterGeneral_Delete 202
#define DISPID_IFilterGeneral_IsGroup 203
#define DISPID_IFilterGeneral_AsFilter 204
#define DISPID_IFilterGeneral_IsFilter 205
#define DISPID_IFilterGeneral_AsGroup 206
#define DISPID_IFilterGeneral_IsFilterReport 207
#define DISPID_IFilterGeneral_AsFilterReport 208

typedef struct IFilterGroupVtbl {
  HRESULT (*QueryInterface)(IFilterGroup* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFilterGroup* self);
  uint32_t (*Release)(IFilterGroup* self);
  HRESULT (*GetTypeInfoCount)(IFilterGroup* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFilterGroup* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFilterGroup* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFilterGroup* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFilterGeneral */
  HRESULT (*get_IsNot)(IFilterGroup* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNot)(IFilterGroup* self, VARIANT_BOOL value);
  HRESULT (*Delete)(IFilterGroup* self);
  HRESULT (*get_IsGroup)(IFilterGroup* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilter)(IFilterGroup* self, IFilter** result);
  HRESULT (*get_IsFilter)(IFilterGroup* self, VARIANT_BOOL* result);
  HRESULT (*get_AsGroup)(IFilterGroup* self, IFilterGroup** result);
  HRESULT (*get_IsFilterReport)(IFilterGroup* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilterReport)(IFilterGroup* self, IFilterReport** result);
  /* IFilterGroup */
  HRESULT (*get_LogicalOperator)(IFilterGroup* self, LogicalOperatorType* result);
  HRESULT (*put_LogicalOperator)(IFilterGroup* self, LogicalOperatorType value);
  HRESULT (*get_FilterList)(IFilterGroup* self, IFilterList** result);
  HRESULT (*AddGroup)(IFilterGroup* self, IFilterGroup** result);
  HRESULT (*AddFilter)(IFilterGroup* self, IFilter** result);
} IFilterGroupVtbl;
struct IFilterGroup {
  const IFilterGroupVtbl* lpVtbl;
};
#define DISPID_IFilterGroup_IsNot 201
#define DISPID_IFilterGroup_Delete 202
#define DISPID_IFilterGroup_IsGroup 203
#define DISPID_IFilterGroup_AsFilter 204
#define DISPID_IFilterGroup_IsFilter 205
#define DISPID_IFilterGroup_AsGroup 206
#define DISPID_IFilterGroup_IsFilterReport 207
#define DISPID_IFilterGroup_AsFilterReport 208
#define DISPID_IFilterGroup_LogicalOperator 210
#define DISPID_IFilterGroup_FilterList 301
#define DISPID_IFilterGroup_AddGroup 302
#define DISPID_IFilterGroup_AddFilter 303

typedef struct IFilterVtbl {
  HRESULT (*QueryInterface)(IFilter* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFilter* self);
  uint32_t (*Release)(IFilter* self);
  HRESULT (*GetTypeInfoCount)(IFilter* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFilter* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFilter* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFilter* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFilterGeneral */
  HRESULT (*get_IsNot)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNot)(IFilter* self, VARIANT_BOOL value);
  HRESULT (*Delete)(IFilter* self);
  HRESULT (*get_IsGroup)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilter)(IFilter* self, IFilter** result);
  HRESULT (*get_IsFilter)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*get_AsGroup)(IFilter* self, IFilterGroup** result);
  HRESULT (*get_IsFilterReport)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilterReport)(IFilter* self, IFilterReport** result);
  /* IFilter */
  HRESULT (*get_FilterOperator)(IFilter* self, OperatorType* result);
  HRESULT (*put_FilterOperator)(IFilter* self, OperatorType value);
  HRESULT (*get_Field)(IFilter* self, IField** result);
  HRESULT (*put_Field)(IFilter* self, IField* value);
  HRESULT (*get_Value2)(IFilter* self, BSTR* result);
  HRESULT (*put_Value2)(IFilter* self, BSTR value);
  HRESULT (*get_IsActive)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*put_IsActive)(IFilter* self, VARIANT_BOOL value);
  HRESULT (*get_Value1)(IFilter* self, ITextList** result);
  HRESULT (*get_SQLText)(IFilter* self, BSTR* result);
  HRESULT (*put_SQLText)(IFilter* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(IFilter* self, VARIANT_BOOL value);
  HRESULT (*get_SourceModel)(IFilter* self, IModel** result);
  HRESULT (*get_type)(IFilter* self, FilterType* result);
  HRESULT (*put_type)(IFilter* self, FilterType value);
  HRESULT (*get_TargetField1)(IFilter* self, IField** result);
  HRESULT (*put_TargetField1)(IFilter* self, IField* value);
  HRESULT (*get_TargetField2)(IFilter* self, IField** result);
  HRESULT (*put_TargetField2)(IFilter* self, IField* value);
  HRESULT (*get_IsAlwaysApplied)(IFilter* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAlwaysApplied)(IFilter* self, VARIANT_BOOL value);
  HRESULT (*get_DisplayText)(IFilter* self, BSTR* result);
  HRESULT (*get_Attribute1)(IFilter* self, ITextList** result);
  HRESULT (*get_Attribute2)(IFilter* self, BSTR* result);
  HRESULT (*put_Attribute2)(IFilter* self, BSTR value);
} IFilterVtbl;
struct IFilter {
  const IFilterVtbl* lpVtbl;
};
#define DISPID_IFilter_IsNot 201
#define DISPID_IFilter_Delete 202
#define DISPID_IFilter_IsGroup 203
#define DISPID_IFilter_AsFilter 204
#define DISPID_IFilter_IsFilter 205
#define DISPID_IFilter_AsGroup 206
#define DISPID_IFilter_IsFilterReport 207
#define DISPID_IFilter_AsFilterReport 208
#define DISPID_IFilter_FilterOperator 301
#define DISPID_IFilter_Field 302
#define DISPID_IFilter_Value2 303
#define DISPID_IFilter_IsActive 308
#define DISPID_IFilter_Value1 304
#define DISPID_IFilter_SQLText 305
#define DISPID_IFilter_IsAutomaticSQLText 306
#define DISPID_IFilter_SourceModel 307
#define DISPID_IFilter_type 309
#define DISPID_IFilter_TargetField1 310
#define DISPID_IFilter_TargetField2 311
#define DISPID_IFilter_IsAlwaysApplied 312
#define DISPID_IFilter_DisplayText 313
#define DISPID_IFilter_Attribute1 314
#define DISPID_IFilter_Attribute2 315

typedef struct IAuthorizedModelListVtbl {
  HRESULT (*QueryInterface)(IAuthorizedModelList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IAuthorizedModelList* self);
  uint32_t (*Release)(IAuthorizedModelList* self);
  HRESULT (*GetTypeInfoCount)(IAuthorizedModelList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IAuthorizedModelList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IAuthorizedModelList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IAuthorizedModelList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IAuthorizedModelList */
  HRESULT (*get_Count)(IAuthorizedModelList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IAuthorizedModelList* self, int32_t index, IAuthorizedModel** result);
} IAuthorizedModelListVtbl;
struct IAuthorizedModelList {
  const IAuthorizedModelListVtbl* lpVtbl;
};
#define DISPID_IAuthorizedModelList_Count 201
#define DISPID_IAuthorizedModelList_ByIndex 202

typedef struct IAuthorizedModelVtbl {
  HRESULT (*QueryInterface)(IAuthorizedModel* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IAuthorizedModel* self);
  uint32_t (*Release)(IAuthorizedModel* self);
  HRESULT (*GetTypeInfoCount)(IAuthorizedModel* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IAuthorizedModel* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IAuthorizedModel* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IAuthorizedModel* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IAuthorizedModel */
  HRESULT (*Delete)(IAuthorizedModel* self);
  HRESULT (*get_DistributedDirectory)(IAuthorizedModel* self, IDistributedDirectory** result);
  HRESULT (*put_DistributedDirectory)(IAuthorizedModel* self, IDistributedDirectory* value);
  HRESULT (*get_Model)(IAuthorizedModel* self, IModel** result);
  HRESULT (*put_Model)(IAuthorizedModel* self, IModel* value);
  HRESULT (*get_ExcludedFieldList)(IAuthorizedModel* self, IFieldList** result);
  HRESULT (*ExcludeField)(IAuthorizedModel* self, IFieldBI* Field);
  HRESULT (*IncludeField)(IAuthorizedModel* self, IFieldBI* Field);
} IAuthorizedModelVtbl;
struct IAuthorizedModel {
  const IAuthorizedModelVtbl* lpVtbl;
};
#define DISPID_IAuthorizedModel_Delete 201
#define DISPID_IAuthorizedModel_DistributedDirectory 202
#define DISPID_IAuthorizedModel_Model 203
#define DISPID_IAuthorizedModel_ExcludedFieldList 204
#define DISPID_IAuthorizedModel_ExcludeField 205
#define DISPID_IAuthorizedModel_IncludeField 206

typedef struct ITextModelVtbl {
  HRESULT (*QueryInterface)(ITextModel* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ITextModel* self);
  uint32_t (*Release)(ITextModel* self);
  HRESULT (*GetTypeInfoCount)(ITextModel* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ITextModel* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ITextModel* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ITextModel* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IModel */
  HRESULT (*get_name)(ITextModel* self, BSTR* result);
  HRESULT (*put_name)(ITextModel* self, BSTR value);
  HRESULT (*get_TableList)(ITextModel* self, ITableList** result);
  HRESULT (*get_fullName)(ITextModel* self, BSTR* result);
  HRESULT (*Delete)(ITextModel* self);
  HRESULT (*get_JoinList)(ITextModel* self, IJoinList** result);
  HRESULT (*get_FilterGroupWhere)(ITextModel* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(ITextModel* self, IFilterGroup** result);
  HRESULT (*get_FieldList)(ITextModel* self, IFieldBIList** result);
  HRESULT (*get_Description)(ITextModel* self, BSTR* result);
  HRESULT (*put_Description)(ITextModel* self, BSTR value);
  HRESULT (*get_IsLoading)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLoading)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsCountLine)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCountLine)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_UpdateFrequency)(ITextModel* self, FrequencyType* result);
  HRESULT (*put_UpdateFrequency)(ITextModel* self, FrequencyType value);
  HRESULT (*get_UpdateDate)(ITextModel* self, DATE* result);
  HRESULT (*put_UpdateDate)(ITextModel* self, DATE value);
  HRESULT (*get_InsertionType)(ITextModel* self, InsertionType* result);
  HRESULT (*put_InsertionType)(ITextModel* self, InsertionType value);
  HRESULT (*get_IsTimeOut)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTimeOut)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_TimeOut)(ITextModel* self, DATE* result);
  HRESULT (*put_TimeOut)(ITextModel* self, DATE value);
  HRESULT (*get_IsSQLTableAutomaticallyNamed)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLTableAutomaticallyNamed)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLTableName)(ITextModel* self, BSTR* result);
  HRESULT (*put_SQLTableName)(ITextModel* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLText)(ITextModel* self, BSTR* result);
  HRESULT (*put_SQLText)(ITextModel* self, BSTR value);
  HRESULT (*AddTransformedField)(ITextModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result);
  HRESULT (*AddTable)(ITextModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result);
  HRESULT (*AddJoin)(ITextModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result);
  HRESULT (*AddGroupField)(ITextModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*AddFieldBI)(ITextModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*get_IsExcelModel)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsTextModel)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsConsoModel)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*get_AsExcelModel)(ITextModel* self, IExcelModel** result);
  HRESULT (*get_AsTextModel)(ITextModel* self, ITextModel** result);
  HRESULT (*get_AsConsoModel)(ITextModel* self, IConsoModel** result);
  HRESULT (*get_type)(ITextModel* self, ModelType* result);
  HRESULT (*get_folder)(ITextModel* self, BSTR* result);
  HRESULT (*get_AsModel)(ITextModel* self, IModel** result);
  HRESULT (*get_IsModified)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*get_QueryList)(ITextModel* self, IQueryList** result);
  HRESULT (*AddQuery)(ITextModel* self, BSTR name, IQuery** result);
  HRESULT (*get_VirtualLinkList)(ITextModel* self, IVirtualLinkList** result);
  HRESULT (*AddVirtualLink)(ITextModel* self, IField* Field1, IField* Field2, IVirtualLink** result);
  HRESULT (*DuplicateTo)(ITextModel* self, IConnection* Connection, BSTR folder, IModel** result);
  HRESULT (*MoveTo)(ITextModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result);
  HRESULT (*get_SourceConnection)(ITextModel* self, IConnection** result);
  HRESULT (*get_DeleteLinesIsAutomaticSQLText)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_DeleteLinesIsAutomaticSQLText)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_DeleteLinesSQLText)(ITextModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesSQLText)(ITextModel* self, BSTR value);
  HRESULT (*get_DeleteLinesField)(ITextModel* self, IFieldBI** result);
  HRESULT (*put_DeleteLinesField)(ITextModel* self, IFieldBI* value);
  HRESULT (*get_DeleteLinesOperator)(ITextModel* self, OperatorType* result);
  HRESULT (*put_DeleteLinesOperator)(ITextModel* self, OperatorType value);
  HRESULT (*get_DeleteLinesValue1)(ITextModel* self, ITextList** result);
  HRESULT (*get_DeleteLinesValue2)(ITextModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesValue2)(ITextModel* self, BSTR value);
  HRESULT (*get_Translation)(ITextModel* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(ITextModel* self, BSTR id, BSTR value);
  HRESULT (*get_DestinationPath)(ITextModel* self, BSTR* result);
  HRESULT (*put_DestinationPath)(ITextModel* self, BSTR value);
  HRESULT (*get_IsCSVWithLabel)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCSVWithLabel)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsIncludeSourceModel)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIncludeSourceModel)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*get_CountMultipleRaws)(ITextModel* self, int32_t* result);
  HRESULT (*put_CountMultipleRaws)(ITextModel* self, int32_t value);
  HRESULT (*get_InsertionDestination)(ITextModel* self, InsertionDestinationType* result);
  HRESULT (*put_InsertionDestination)(ITextModel* self, InsertionDestinationType value);
  HRESULT (*get_KeyInsertUpdate)(ITextModel* self, IFieldBI** result);
  HRESULT (*put_KeyInsertUpdate)(ITextModel* self, IFieldBI* value);
  /* ITextModel */
  HRESULT (*get_SourceFile)(ITextModel* self, BSTR* result);
  HRESULT (*put_SourceFile)(ITextModel* self, BSTR value);
  HRESULT (*get_FullSourceFile)(ITextModel* self, BSTR* result);
  HRESULT (*get_Separator)(ITextModel* self, BSTR* result);
  HRESULT (*put_Separator)(ITextModel* self, BSTR value);
  HRESULT (*get_FirstLine)(ITextModel* self, int32_t* result);
  HRESULT (*put_FirstLine)(ITextModel* self, int32_t value);
  HRESULT (*get_LabelLineNumber)(ITextModel* self, int32_t* result);
  HRESULT (*put_LabelLineNumber)(ITextModel* self, int32_t value);
  HRESULT (*get_IsAutomaticFieldUpdate)(ITextModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticFieldUpdate)(ITextModel* self, VARIANT_BOOL value);
  HRESULT (*CreateTable)(ITextModel* self, ITable** result);
} ITextModelVtbl;
struct ITextModel {
  const ITextModelVtbl* lpVtbl;
};
#define DISPID_ITextModel_name 201
#define DISPID_ITextModel_TableList 202
#define DISPID_ITextModel_fullName 203
#define DISPID_ITextModel_Delete 204
#define DISPID_ITextModel_JoinList 205
#define DISPID_ITextModel_FilterGroupWhere 206
#define DISPID_ITextModel_FilterGroupHaving 207
#define DISPID_ITextModel_FieldList 208
#define DISPID_ITextModel_Description 209
#define DISPID_ITextModel_IsLoading 210
#define DISPID_ITextModel_IsCountLine 211
#define DISPID_ITextModel_UpdateFrequency 212
#define DISPID_ITextModel_UpdateDate 213
#define DISPID_ITextModel_InsertionType 214
#define DISPID_ITextModel_IsTimeOut 215
#define DISPID_ITextModel_TimeOut 216
#define DISPID_ITextModel_IsSQLTableAutomaticallyNamed 217
#define DISPID_ITextModel_SQLTableName 218
#define DISPID_ITextModel_IsAutomaticSQLText 219
#define DISPID_ITextModel_SQLText 220
#define DISPID_ITextModel_AddTransformedField 221
#define DISPID_ITextModel_AddTable 222
#define DISPID_ITextModel_AddJoin 223
#define DISPID_ITextModel_AddGroupField 224
#define DISPID_ITextModel_AddFieldBI 225
#define DISPID_ITextModel_IsExcelModel 226
#define DISPID_ITextModel_IsTextModel 227
#define DISPID_ITextModel_IsConsoModel 228
#define DISPID_ITextModel_AsExcelModel 229
#define DISPID_ITextModel_AsTextModel 230
#define DISPID_ITextModel_AsConsoModel 231
#define DISPID_ITextModel_type 232
#define DISPID_ITextModel_folder 233
#define DISPID_ITextModel_AsModel 234
#define DISPID_ITextModel_IsModified 235
#define DISPID_ITextModel_QueryList 236
#define DISPID_ITextModel_AddQuery 237
#define DISPID_ITextModel_VirtualLinkList 238
#define DISPID_ITextModel_AddVirtualLink 239
#define DISPID_ITextModel_DuplicateTo 240
#define DISPID_ITextModel_MoveTo 241
#define DISPID_ITextModel_SourceConnection 242
#define DISPID_ITextModel_DeleteLinesIsAutomaticSQLText 243
#define DISPID_ITextModel_DeleteLinesSQLText 244
#define DISPID_ITextModel_DeleteLinesField 245
#define DISPID_ITextModel_DeleteLinesOperator 246
#define DISPID_ITextModel_DeleteLinesValue1 247
#define DISPID_ITextModel_DeleteLinesValue2 248
#define DISPID_ITextModel_Translation 249
#define DISPID_ITextModel_DestinationPath 250
#define DISPID_ITextModel_IsCSVWithLabel 251
#define DISPID_ITextModel_IsIncludeSourceModel 252
#define DISPID_ITextModel_CountMultipleRaws 253
#define DISPID_ITextModel_InsertionDestination 254
#define DISPID_ITextModel_KeyInsertUpdate 255
#define DISPID_ITextModel_SourceFile 301
#define DISPID_ITextModel_FullSourceFile 302
#define DISPID_ITextModel_Separator 303
#define DISPID_ITextModel_FirstLine 304
#define DISPID_ITextModel_LabelLineNumber 305
#define DISPID_ITextModel_IsAutomaticFieldUpdate 306
#define DISPID_ITextModel_CreateTable 307

typedef struct IExcelModelVtbl {
  HRESULT (*QueryInterface)(IExcelModel* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IExcelModel* self);
  uint32_t (*Release)(IExcelModel* self);
  HRESULT (*GetTypeInfoCount)(IExcelModel* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IExcelModel* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IExcelModel* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IExcelModel* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IModel */
  HRESULT (*get_name)(IExcelModel* self, BSTR* result);
  HRESULT (*put_name)(IExcelModel* self, BSTR value);
  HRESULT (*get_TableList)(IExcelModel* self, ITableList** result);
  HRESULT (*get_fullName)(IExcelModel* self, BSTR* result);
  HRESULT (*Delete)(IExcelModel* self);
  HRESULT (*get_JoinList)(IExcelModel* self, IJoinList** result);
  HRESULT (*get_FilterGroupWhere)(IExcelModel* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(IExcelModel* self, IFilterGroup** result);
  HRESULT (*get_FieldList)(IExcelModel* self, IFieldBIList** result);
  HRESULT (*get_Description)(IExcelModel* self, BSTR* result);
  HRESULT (*put_Description)(IExcelModel* self, BSTR value);
  HRESULT (*get_IsLoading)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLoading)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsCountLine)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCountLine)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_UpdateFrequency)(IExcelModel* self, FrequencyType* result);
  HRESULT (*put_UpdateFrequency)(IExcelModel* self, FrequencyType value);
  HRESULT (*get_UpdateDate)(IExcelModel* self, DATE* result);
  HRESULT (*put_UpdateDate)(IExcelModel* self, DATE value);
  HRESULT (*get_InsertionType)(IExcelModel* self, InsertionType* result);
  HRESULT (*put_InsertionType)(IExcelModel* self, InsertionType value);
  HRESULT (*get_IsTimeOut)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTimeOut)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_TimeOut)(IExcelModel* self, DATE* result);
  HRESULT (*put_TimeOut)(IExcelModel* self, DATE value);
  HRESULT (*get_IsSQLTableAutomaticallyNamed)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLTableAutomaticallyNamed)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLTableName)(IExcelModel* self, BSTR* result);
  HRESULT (*put_SQLTableName)(IExcelModel* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLText)(IExcelModel* self, BSTR* result);
  HRESULT (*put_SQLText)(IExcelModel* self, BSTR value);
  HRESULT (*AddTransformedField)(IExcelModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result);
  HRESULT (*AddTable)(IExcelModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result);
  HRESULT (*AddJoin)(IExcelModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result);
  HRESULT (*AddGroupField)(IExcelModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*AddFieldBI)(IExcelModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*get_IsExcelModel)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsTextModel)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsConsoModel)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*get_AsExcelModel)(IExcelModel* self, IExcelModel** result);
  HRESULT (*get_AsTextModel)(IExcelModel* self, ITextModel** result);
  HRESULT (*get_AsConsoModel)(IExcelModel* self, IConsoModel** result);
  HRESULT (*get_type)(IExcelModel* self, ModelType* result);
  HRESULT (*get_folder)(IExcelModel* self, BSTR* result);
  HRESULT (*get_AsModel)(IExcelModel* self, IModel** result);
  HRESULT (*get_IsModified)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*get_QueryList)(IExcelModel* self, IQueryList** result);
  HRESULT (*AddQuery)(IExcelModel* self, BSTR name, IQuery** result);
  HRESULT (*get_VirtualLinkList)(IExcelModel* self, IVirtualLinkList** result);
  HRESULT (*AddVirtualLink)(IExcelModel* self, IField* Field1, IField* Field2, IVirtualLink** result);
  HRESULT (*DuplicateTo)(IExcelModel* self, IConnection* Connection, BSTR folder, IModel** result);
  HRESULT (*MoveTo)(IExcelModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result);
  HRESULT (*get_SourceConnection)(IExcelModel* self, IConnection** result);
  HRESULT (*get_DeleteLinesIsAutomaticSQLText)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_DeleteLinesIsAutomaticSQLText)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_DeleteLinesSQLText)(IExcelModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesSQLText)(IExcelModel* self, BSTR value);
  HRESULT (*get_DeleteLinesField)(IExcelModel* self, IFieldBI** result);
  HRESULT (*put_DeleteLinesField)(IExcelModel* self, IFieldBI* value);
  HRESULT (*get_DeleteLinesOperator)(IExcelModel* self, OperatorType* result);
  HRESULT (*put_DeleteLinesOperator)(IExcelModel* self, OperatorType value);
  HRESULT (*get_DeleteLinesValue1)(IExcelModel* self, ITextList** result);
  HRESULT (*get_DeleteLinesValue2)(IExcelModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesValue2)(IExcelModel* self, BSTR value);
  HRESULT (*get_Translation)(IExcelModel* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IExcelModel* self, BSTR id, BSTR value);
  HRESULT (*get_DestinationPath)(IExcelModel* self, BSTR* result);
  HRESULT (*put_DestinationPath)(IExcelModel* self, BSTR value);
  HRESULT (*get_IsCSVWithLabel)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCSVWithLabel)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsIncludeSourceModel)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIncludeSourceModel)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_CountMultipleRaws)(IExcelModel* self, int32_t* result);
  HRESULT (*put_CountMultipleRaws)(IExcelModel* self, int32_t value);
  HRESULT (*get_InsertionDestination)(IExcelModel* self, InsertionDestinationType* result);
  HRESULT (*put_InsertionDestination)(IExcelModel* self, InsertionDestinationType value);
  HRESULT (*get_KeyInsertUpdate)(IExcelModel* self, IFieldBI** result);
  HRESULT (*put_KeyInsertUpdate)(IExcelModel* self, IFieldBI* value);
  /* IExcelModel */
  HRESULT (*get_SourceFile)(IExcelModel* self, BSTR* result);
  HRESULT (*put_SourceFile)(IExcelModel* self, BSTR value);
  HRESULT (*get_FullSourceFile)(IExcelModel* self, BSTR* result);
  HRESULT (*get_SheetNumber)(IExcelModel* self, int32_t* result);
  HRESULT (*put_SheetNumber)(IExcelModel* self, int32_t value);
  HRESULT (*get_SheetName)(IExcelModel* self, BSTR* result);
  HRESULT (*put_SheetName)(IExcelModel* self, BSTR value);
  HRESULT (*get_IsChoiceByNumber)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsChoiceByNumber)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*get_FirstLine)(IExcelModel* self, int32_t* result);
  HRESULT (*put_FirstLine)(IExcelModel* self, int32_t value);
  HRESULT (*get_LabelLineNumber)(IExcelModel* self, int32_t* result);
  HRESULT (*put_LabelLineNumber)(IExcelModel* self, int32_t value);
  HRESULT (*get_IsAutomaticFieldUpdate)(IExcelModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticFieldUpdate)(IExcelModel* self, VARIANT_BOOL value);
  HRESULT (*CreateTable)(IExcelModel* self, ITable** result);
} IExcelModelVtbl;
struct IExcelModel {
  const IExcelModelVtbl* lpVtbl;
};
#define DISPID_IExcelModel_name 201
#define DISPID_IExcelModel_TableList 202
#define DISPID_IExcelModel_fullName 203
#define DISPID_IExcelModel_Delete 204
#define DISPID_IExcelModel_JoinList 205
#define DISPID_IExcelModel_FilterGroupWhere 206
#define DISPID_IExcelModel_FilterGroupHaving 207
#define DISPID_IExcelModel_FieldList 208
#define DISPID_IExcelModel_Description 209
#define DISPID_IExcelModel_IsLoading 210
#define DISPID_IExcelModel_IsCountLine 211
#define DISPID_IExcelModel_UpdateFrequency 212
#define DISPID_IExcelModel_UpdateDate 213
#define DISPID_IExcelModel_InsertionType 214
#define DISPID_IExcelModel_IsTimeOut 215
#define DISPID_IExcelModel_TimeOut 216
#define DISPID_IExcelModel_IsSQLTableAutomaticallyNamed 217
#define DISPID_IExcelModel_SQLTableName 218
#define DISPID_IExcelModel_IsAutomaticSQLText 219
#define DISPID_IExcelModel_SQLText 220
#define DISPID_IExcelModel_AddTransformedField 221
#define DISPID_IExcelModel_AddTable 222
#define DISPID_IExcelModel_AddJoin 223
#define DISPID_IExcelModel_AddGroupField 224
#define DISPID_IExcelModel_AddFieldBI 225
#define DISPID_IExcelModel_IsExcelModel 226
#define DISPID_IExcelModel_IsTextModel 227
#define DISPID_IExcelModel_IsConsoModel 228
#define DISPID_IExcelModel_AsExcelModel 229
#define DISPID_IExcelModel_AsTextModel 230
#define DISPID_IExcelModel_AsConsoModel 231
#define DISPID_IExcelModel_type 232
#define DISPID_IExcelModel_folder 233
#define DISPID_IExcelModel_AsModel 234
#define DISPID_IExcelModel_IsModified 235
#define DISPID_IExcelModel_QueryList 236
#define DISPID_IExcelModel_AddQuery 237
#define DISPID_IExcelModel_VirtualLinkList 238
#define DISPID_IExcelModel_AddVirtualLink 239
#define DISPID_IExcelModel_DuplicateTo 240
#define DISPID_IExcelModel_MoveTo 241
#define DISPID_IExcelModel_SourceConnection 242
#define DISPID_IExcelModel_DeleteLinesIsAutomaticSQLText 243
#define DISPID_IExcelModel_DeleteLinesSQLText 244
#define DISPID_IExcelModel_DeleteLinesField 245
#define DISPID_IExcelModel_DeleteLinesOperator 246
#define DISPID_IExcelModel_DeleteLinesValue1 247
#define DISPID_IExcelModel_DeleteLinesValue2 248
#define DISPID_IExcelModel_Translation 249
#define DISPID_IExcelModel_DestinationPath 250
#define DISPID_IExcelModel_IsCSVWithLabel 251
#define DISPID_IExcelModel_IsIncludeSourceModel 252
#define DISPID_IExcelModel_CountMultipleRaws 253
#define DISPID_IExcelModel_InsertionDestination 254
#define DISPID_IExcelModel_KeyInsertUpdate 255
#define DISPID_IExcelModel_SourceFile 301
#define DISPID_IExcelModel_FullSourceFile 302
#define DISPID_IExcelModel_SheetNumber 303
#define DISPID_IExcelModel_SheetName 304
#define DISPID_IExcelModel_IsChoiceByNumber 305
#define DISPID_IExcelModel_FirstLine 306
#define DISPID_IExcelModel_LabelLineNumber 307
#define DISPID_IExcelModel_IsAutomaticFieldUpdate 308
#define DISPID_IExcelModel_CreateTable 309

typedef struct ITextListVtbl {
  HRESULT (*QueryInterface)(ITextList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ITextList* self);
  uint32_t (*Release)(ITextList* self);
  HRESULT (*GetTypeInfoCount)(ITextList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ITextList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ITextList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ITextList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ITextList */
  HRESULT (*Add)(ITextList* self, BSTR Value);
  HRESULT (*get_ByIndex)(ITextList* self, int32_t index, BSTR* result);
  HRESULT (*get_Count)(ITextList* self, int32_t* result);
  HRESULT (*Delete)(ITextList* self, int32_t index);
  HRESULT (*get_Has)(ITextList* self, BSTR Value, VARIANT_BOOL* result);
  HRESULT (*get_Value)(ITextList* self, BSTR Key, BSTR* result);
  HRESULT (*put_Value)(ITextList* self, BSTR Key, BSTR value);
  HRESULT (*Clear)(ITextList* self);
  HRESULT (*SetValue)(ITextList* self, BSTR Key, BSTR Value);
} ITextListVtbl;
struct ITextList {
  const ITextListVtbl* lpVtbl;
};
#define DISPID_ITextList_Add 201
#define DISPID_ITextList_ByIndex 202
#define DISPID_ITextList_Count 203
#define DISPID_ITextList_Delete 204
#define DISPID_ITextList_Has 205
#define DISPID_ITextList_Value 206
#define DISPID_ITextList_Clear 207
#define DISPID_ITextList_SetValue 208

typedef struct IProjectListVtbl {
  HRESULT (*QueryInterface)(IProjectList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IProjectList* self);
  uint32_t (*Release)(IProjectList* self);
  HRESULT (*GetTypeInfoCount)(IProjectList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IProjectList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IProjectList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IProjectList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IProjectList */
  HRESULT (*get_Count)(IProjectList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IProjectList* self, int32_t index, IProject** result);
  HRESULT (*get_ByName)(IProjectList* self, BSTR name, IProject** result);
  HRESULT (*AddNew)(IProjectList* self, IProject** result);
  HRESULT (*Save)(IProjectList* self);
} IProjectListVtbl;
struct IProjectList {
  const IProjectListVtbl* lpVtbl;
};
#define DISPID_IProjectList_Count 201
#define DISPID_IProjectList_ByIndex 202
#define DISPID_IProjectList_ByName 203
#define DISPID_IProjectList_AddNew 204
#define DISPID_IProjectList_Save 205

typedef struct IProjectVtbl {
  HRESULT (*QueryInterface)(IProject* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IProject* self);
  uint32_t (*Release)(IProject* self);
  HRESULT (*GetTypeInfoCount)(IProject* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IProject* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IProject* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IProject* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IProject */
  HRESULT (*Load)(IProject* self, VARIANT_BOOL WithSplash);
  HRESULT (*get_name)(IProject* self, BSTR* result);
  HRESULT (*put_name)(IProject* self, BSTR value);
  HRESULT (*get_ConnectionList)(IProject* self, IConnectionList** result);
  HRESULT (*get_DW)(IProject* self, IConnection** result);
  HRESULT (*get_UserList)(IProject* self, IUserList** result);
  HRESULT (*get_DistributedDirectoryList)(IProject* self, IDistributedDirectoryList** result);
  HRESULT (*get_KernfoldPath)(IProject* self, BSTR* result);
  HRESULT (*put_KernfoldPath)(IProject* self, BSTR value);
  HRESULT (*Delete)(IProject* self);
  HRESULT (*get_NameAndKernfoldPath)(IProject* self, BSTR* result);
  HRESULT (*get_IsProjectMessenger)(IProject* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectMessenger)(IProject* self, IProjectMessenger** result);
  HRESULT (*get_IsProjectBuilder)(IProject* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectBuilder)(IProject* self, IProjectBuilder** result);
  HRESULT (*get_IsETL)(IProject* self, VARIANT_BOOL* result);
  HRESULT (*put_IsETL)(IProject* self, VARIANT_BOOL value);
  HRESULT (*LoadUserList)(IProject* self, VARIANT_BOOL* result);
  HRESULT (*get_IsProjectWeb)(IProject* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectWeb)(IProject* self, IProjectWeb** result);
  HRESULT (*get_LanguageList)(IProject* self, ILanguageList** result);
  HRESULT (*SaveLanguageList)(IProject* self);
  HRESULT (*get_I18nEntity)(IProject* self, I18nType i18n, II18nEntity** result);
  HRESULT (*get_Attributs)(IProject* self, ITextList** result);
  HRESULT (*SaveProperties)(IProject* self);
} IProjectVtbl;
struct IProject {
  const IProjectVtbl* lpVtbl;
};
#define DISPID_IProject_Load 201
#define DISPID_IProject_name 202
#define DISPID_IProject_ConnectionList 203
#define DISPID_IProject_DW 204
#define DISPID_IProject_UserList 205
#define DISPID_IProject_DistributedDirectoryList 206
#define DISPID_IProject_KernfoldPath 207
#define DISPID_IProject_Delete 208
#define DISPID_IProject_NameAndKernfoldPath 209
#define DISPID_IProject_IsProjectMessenger 210
#define DISPID_IProject_AsProjectMessenger 211
#define DISPID_IProject_IsProjectBuilder 212
#define DISPID_IProject_AsProjectBuilder 213
#define DISPID_IProject_IsETL 214
#define DISPID_IProject_LoadUserList 215
#define DISPID_IProject_IsProjectWeb 216
#define DISPID_IProject_AsProjectWeb 217
#define DISPID_IProject_LanguageList 218
#define DISPID_IProject_SaveLanguageList 219
#define DISPID_IProject_I18nEntity 220
#define DISPID_IProject_Attributs 221
#define DISPID_IProject_SaveProperties 222

typedef struct IApplicationBuilderVtbl {
  HRESULT (*QueryInterface)(IApplicationBuilder* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IApplicationBuilder* self);
  uint32_t (*Release)(IApplicationBuilder* self);
  HRESULT (*GetTypeInfoCount)(IApplicationBuilder* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IApplicationBuilder* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IApplicationBuilder* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IApplicationBuilder* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IApplicationBuilder */
  HRESULT (*get_Version)(IApplicationBuilder* self, BSTR* result);
  HRESULT (*get_ProjectList)(IApplicationBuilder* self, IProjectList** result);
  HRESULT (*get_IsUsesExcel)(IApplicationBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsUsesExcel)(IApplicationBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_CurrentProject)(IApplicationBuilder* self, IProjectBuilder** result);
  HRESULT (*put_CurrentProject)(IApplicationBuilder* self, IProjectBuilder* value);
  HRESULT (*get_Publisher)(IApplicationBuilder* self, BSTR* result);
  HRESULT (*get_Preference)(IApplicationBuilder* self, IPreferenceBuilder** result);
  HRESULT (*get_IsExcelVisible)(IApplicationBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsExcelVisible)(IApplicationBuilder* self, VARIANT_BOOL value);
} IApplicationBuilderVtbl;
struct IApplicationBuilder {
  const IApplicationBuilderVtbl* lpVtbl;
};
#define DISPID_IApplicationBuilder_Version 201
#define DISPID_IApplicationBuilder_ProjectList 202
#define DISPID_IApplicationBuilder_IsUsesExcel 204
#define DISPID_IApplicationBuilder_CurrentProject 203
#define DISPID_IApplicationBuilder_Publisher 205
#define DISPID_IApplicationBuilder_Preference 206
#define DISPID_IApplicationBuilder_IsExcelVisible 207

typedef struct IProjectBuilderVtbl {
  HRESULT (*QueryInterface)(IProjectBuilder* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IProjectBuilder* self);
  uint32_t (*Release)(IProjectBuilder* self);
  HRESULT (*GetTypeInfoCount)(IProjectBuilder* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IProjectBuilder* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IProjectBuilder* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IProjectBuilder* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IProject */
  HRESULT (*Load)(IProjectBuilder* self, VARIANT_BOOL WithSplash);
  HRESULT (*get_name)(IProjectBuilder* self, BSTR* result);
  HRESULT (*put_name)(IProjectBuilder* self, BSTR value);
  HRESULT (*get_ConnectionList)(IProjectBuilder* self, IConnectionList** result);
  HRESULT (*get_DW)(IProjectBuilder* self, IConnection** result);
  HRESULT (*get_UserList)(IProjectBuilder* self, IUserList** result);
  HRESULT (*get_DistributedDirectoryList)(IProjectBuilder* self, IDistributedDirectoryList** result);
  HRESULT (*get_KernfoldPath)(IProjectBuilder* self, BSTR* result);
  HRESULT (*put_KernfoldPath)(IProjectBuilder* self, BSTR value);
  HRESULT (*Delete)(IProjectBuilder* self);
  HRESULT (*get_NameAndKernfoldPath)(IProjectBuilder* self, BSTR* result);
  HRESULT (*get_IsProjectMessenger)(IProjectBuilder* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectMessenger)(IProjectBuilder* self, IProjectMessenger** result);
  HRESULT (*get_IsProjectBuilder)(IProjectBuilder* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectBuilder)(IProjectBuilder* self, IProjectBuilder** result);
  HRESULT (*get_IsETL)(IProjectBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsETL)(IProjectBuilder* self, VARIANT_BOOL value);
  HRESULT (*LoadUserList)(IProjectBuilder* self, VARIANT_BOOL* result);
  HRESULT (*get_IsProjectWeb)(IProjectBuilder* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectWeb)(IProjectBuilder* self, IProjectWeb** result);
  HRESULT (*get_LanguageList)(IProjectBuilder* self, ILanguageList** result);
  HRESULT (*SaveLanguageList)(IProjectBuilder* self);
  HRESULT (*get_I18nEntity)(IProjectBuilder* self, I18nType i18n, II18nEntity** result);
  HRESULT (*get_Attributs)(IProjectBuilder* self, ITextList** result);
  HRESULT (*SaveProperties)(IProjectBuilder* self);
  /* IProjectBuilder */
  HRESULT (*get_Report)(IProjectBuilder* self, IReport** result);
  HRESULT (*LoadWithUser)(IProjectBuilder* self, VARIANT_BOOL WithSplash, IUser* User);
} IProjectBuilderVtbl;
struct IProjectBuilder {
  const IProjectBuilderVtbl* lpVtbl;
};
#define DISPID_IProjectBuilder_Load 201
#define DISPID_IProjectBuilder_name 202
#define DISPID_IProjectBuilder_ConnectionList 203
#define DISPID_IProjectBuilder_DW 204
#define DISPID_IProjectBuilder_UserList 205
#define DISPID_IProjectBuilder_DistributedDirectoryList 206
#define DISPID_IProjectBuilder_KernfoldPath 207
#define DISPID_IProjectBuilder_Delete 208
#define DISPID_IProjectBuilder_NameAndKernfoldPath 209
#define DISPID_IProjectBuilder_IsProjectMessenger 210
#define DISPID_IProjectBuilder_AsProjectMessenger 211
#define DISPID_IProjectBuilder_IsProjectBuilder 212
#define DISPID_IProjectBuilder_AsProjectBuilder 213
#define DISPID_IProjectBuilder_IsETL 214
#define DISPID_IProjectBuilder_LoadUserList 215
#define DISPID_IProjectBuilder_IsProjectWeb 216
#define DISPID_IProjectBuilder_AsProjectWeb 217
#define DISPID_IProjectBuilder_LanguageList 218
#define DISPID_IProjectBuilder_SaveLanguageList 219
#define DISPID_IProjectBuilder_I18nEntity 220
#define DISPID_IProjectBuilder_Attributs 221
#define DISPID_IProjectBuilder_SaveProperties 222
#define DISPID_IProjectBuilder_Report 301
#define DISPID_IProjectBuilder_LoadWithUser 302

typedef struct IReportVtbl {
  HRESULT (*QueryInterface)(IReport* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IReport* self);
  uint32_t (*Release)(IReport* self);
  HRESULT (*GetTypeInfoCount)(IReport* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IReport* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IReport* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IReport* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IReport */
  HRESULT (*get_DistributedDirectory)(IReport* self, IDistributedDirectory** result);
  HRESULT (*put_DistributedDirectory)(IReport* self, IDistributedDirectory* value);
  HRESULT (*get_Model)(IReport* self, IModel** result);
  HRESULT (*put_Model)(IReport* self, IModel* value);
  HRESULT (*get_Type_)(IReport* self, ReportType* result);
  HRESULT (*put_Type_)(IReport* self, ReportType value);
  HRESULT (*get_FilterGroupWhere)(IReport* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(IReport* self, IFilterGroup** result);
  HRESULT (*get_IndicatorAlignment)(IReport* self, AlignmentType* result);
  HRESULT (*put_IndicatorAlignment)(IReport* self, AlignmentType value);
  HRESULT (*get_CellAlignment)(IReport* self, AlignmentType* result);
  HRESULT (*put_CellAlignment)(IReport* self, AlignmentType value);
  HRESULT (*get_IsRowLabels)(IReport* self, VARIANT* result);
  HRESULT (*put_IsRowLabels)(IReport* self, VARIANT value);
  HRESULT (*get_IsColumnLabels)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsColumnLabels)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsIndicatorLabels)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIndicatorLabels)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsListingLabels)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsListingLabels)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAutomaticFilter)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticFilter)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsZebraFormat)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsZebraFormat)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsRunWithChart)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsRunWithChart)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsWithoutdrawTotals)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsWithoutdrawTotals)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsTimestamp)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTimestamp)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsResizeColumns)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsResizeColumns)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsMergeCells)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsMergeCells)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDrillUpRows)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDrillUpRows)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDrillUpColumns)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDrillUpColumns)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDistinct)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDistinct)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAssignFormat)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAssignFormat)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAssignDisplayFormat)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAssignDisplayFormat)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_ChartTitle)(IReport* self, BSTR* result);
  HRESULT (*put_ChartTitle)(IReport* self, BSTR value);
  HRESULT (*get_IsAreaOnEachField)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAreaOnEachField)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAreaWholeListing)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAreaWholeListing)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_AreaName)(IReport* self, BSTR* result);
  HRESULT (*put_AreaName)(IReport* self, BSTR value);
  HRESULT (*get_IsHypertextLinks)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsHypertextLinks)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayAllValue)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayAllValue)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAutomaticDisplayFilterValues)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticDisplayFilterValues)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsEmptyReport)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsEmptyReport)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAddDeleteRows)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAddDeleteRows)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsAddDeleteColumns)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAddDeleteColumns)(IReport* self, VARIANT_BOOL value);
  HRESULT (*LoadFromFile)(IReport* self, BSTR aFile);
  HRESULT (*SaveToFile)(IReport* self, BSTR aFile);
  HRESULT (*get_RowFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_ColumnFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_IndicatorFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_ListingFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_CellFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_BreakingFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*AddRowField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*AddColumnField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*AddIndicatorField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*AddListingField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*AddCellField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*AddBreakingField)(IReport* self, IFieldBI* SourceField, IFieldReport** result);
  HRESULT (*get_HasReportSelected)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*Load)(IReport* self);
  HRESULT (*Execute)(IReport* self, VARIANT_BOOL IsDisplayStandBy);
  HRESULT (*get_CellFormat)(IReport* self, CellDispositionType CellDisposition, ICellFormat** result);
  HRESULT (*CreateReport)(IReport* self, IBreakingCellArray** result);
  HRESULT (*get_ChartType)(IReport* self, ChartType* result);
  HRESULT (*put_ChartType)(IReport* self, ChartType value);
  HRESULT (*get_ChartSubType)(IReport* self, ChartSubType* result);
  HRESULT (*put_ChartSubType)(IReport* self, ChartSubType value);
  HRESULT (*get_IsChart3D)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsChart3D)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_SQLText)(IReport* self, BSTR* result);
  HRESULT (*get_IsMaster)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsMaster)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDetail)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDetail)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_DetailSheetList)(IReport* self, ITextList** result);
  HRESULT (*Connect)(IReport* self);
  HRESULT (*Disconnect)(IReport* self);
  HRESULT (*get_IsConnected)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_DefaultConditionValue)(IReport* self, BSTR* result);
  HRESULT (*put_DefaultConditionValue)(IReport* self, BSTR value);
  HRESULT (*get_RowPosition)(IReport* self, int32_t* result);
  HRESULT (*put_RowPosition)(IReport* self, int32_t value);
  HRESULT (*get_ColumnPosition)(IReport* self, int32_t* result);
  HRESULT (*put_ColumnPosition)(IReport* self, int32_t value);
  HRESULT (*get_name)(IReport* self, BSTR* result);
  HRESULT (*get_SelectedValues)(IReport* self, ITextList** result);
  HRESULT (*get_ConditionFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*GetRecordList)(IReport* self, IRecordList** result);
  HRESULT (*GetValueFromWorkbook)(IReport* self);
  HRESULT (*get_HorizontalAlignement)(IReport* self, HorizontalAlignmentType* result);
  HRESULT (*put_HorizontalAlignement)(IReport* self, HorizontalAlignmentType value);
  HRESULT (*get_VerticalAlignement)(IReport* self, VerticalAlignmentType* result);
  HRESULT (*put_VerticalAlignement)(IReport* self, VerticalAlignmentType value);
  HRESULT (*get_Title)(IReport* self, BSTR* result);
  HRESULT (*put_Title)(IReport* self, BSTR value);
  HRESULT (*get_BreakingFilterDisposition)(IReport* self, BreakingFilterDispositionType* result);
  HRESULT (*put_BreakingFilterDisposition)(IReport* self, BreakingFilterDispositionType value);
  HRESULT (*GetFilterBreakingAlertTab)(IReport* self, ICellArray* Tab, ICellArray** result);
  HRESULT (*get_IsDetailOf)(IReport* self, IReport* master, VARIANT_BOOL* result);
  HRESULT (*ZoomMasterDetail)(IReport* self, IRecord_* record);
  HRESULT (*NewRecord)(IReport* self, BSTR commaText, IRecord_** result);
  HRESULT (*get_LoadError)(IReport* self, BSTR* result);
  HRESULT (*get_IsAnimatedChart)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAnimatedChart)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayValueChart)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayValueChart)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_LabelValueMin)(IReport* self, BSTR* result);
  HRESULT (*put_LabelValueMin)(IReport* self, BSTR value);
  HRESULT (*get_LabelValueMax)(IReport* self, BSTR* result);
  HRESULT (*put_LabelValueMax)(IReport* self, BSTR value);
  HRESULT (*get_BackChartColor)(IReport* self, int32_t* result);
  HRESULT (*put_BackChartColor)(IReport* self, int32_t value);
  HRESULT (*get_BackChartColorHTML)(IReport* self, BSTR* result);
  HRESULT (*get_IsLegend)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLegend)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_LegendPosition)(IReport* self, LegendPositionType* result);
  HRESULT (*put_LegendPosition)(IReport* self, LegendPositionType value);
  HRESULT (*get_IsDisplayAbscissaLabel)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayAbscissaLabel)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayOrdinateLabel)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayOrdinateLabel)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_CountDisplayAbscissaValue)(IReport* self, int32_t* result);
  HRESULT (*put_CountDisplayAbscissaValue)(IReport* self, int32_t value);
  HRESULT (*get_ThresholdColorFieldList)(IReport* self, IFieldReportList** result);
  HRESULT (*get_ChartWidth)(IReport* self, int32_t* result);
  HRESULT (*put_ChartWidth)(IReport* self, int32_t value);
  HRESULT (*get_ChartHeight)(IReport* self, int32_t* result);
  HRESULT (*put_ChartHeight)(IReport* self, int32_t value);
  HRESULT (*get_DefaultDisplayValue)(IReport* self, BSTR* result);
  HRESULT (*get_ListHeight)(IReport* self, int32_t* result);
  HRESULT (*put_ListHeight)(IReport* self, int32_t value);
  HRESULT (*get_IsTitleEmpty)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsDisplayLegendLabel)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayLegendLabel)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayAll)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayAll)(IReport* self, VARIANT_BOOL value);
  HRESULT (*GetTimestamp)(IReport* self, BSTR* result);
  HRESULT (*IsUseCondition)(IReport* self, BSTR nameCondition, VARIANT_BOOL* result);
  HRESULT (*get_Rank)(IReport* self, int32_t* result);
  HRESULT (*get_ValueMinOrdinate)(IReport* self, BSTR* result);
  HRESULT (*put_ValueMinOrdinate)(IReport* self, BSTR value);
  HRESULT (*get_ValueMaxOrdinate)(IReport* self, BSTR* result);
  HRESULT (*put_ValueMaxOrdinate)(IReport* self, BSTR value);
  HRESULT (*get_IsWithTrend)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsWithTrend)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_TrendValue)(IReport* self, BSTR* result);
  HRESULT (*put_TrendValue)(IReport* self, BSTR value);
  HRESULT (*get_TrendLabel)(IReport* self, BSTR* result);
  HRESULT (*put_TrendLabel)(IReport* self, BSTR value);
  HRESULT (*get_TrendColor)(IReport* self, int32_t* result);
  HRESULT (*put_TrendColor)(IReport* self, int32_t value);
  HRESULT (*get_TrendColorHTML)(IReport* self, BSTR* result);
  HRESULT (*CreateReportAsync)(IReport* self);
  HRESULT (*get_IsCreateReportAsyncBusy)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_ResultCreateReportAsync)(IReport* self, IBreakingCellArray** result);
  HRESULT (*get_IsFieldAreaConditionVisible)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFieldAreaConditionVisible)(IReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayUpdateButton)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsCreateReportAsyncError)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_CreateReportAsyncErrorMessage)(IReport* self, BSTR* result);
  HRESULT (*GetRecordListAsync)(IReport* self);
  HRESULT (*get_IsGetRecordListAsyncBusy)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsGetRecordListAsyncError)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_GetRecordListAsyncErrorMessage)(IReport* self, BSTR* result);
  HRESULT (*get_ResultGetRecordListAsync)(IReport* self, IRecordList** result);
  HRESULT (*get_Margin)(IReport* self, int32_t* result);
  HRESULT (*put_Margin)(IReport* self, int32_t value);
  HRESULT (*get_IsMultiReport)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*get_SubReportList)(IReport* self, IReportList** result);
  HRESULT (*get_IsResizeRows)(IReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsResizeRows)(IReport* self, VARIANT_BOOL value);
} IReportVtbl;
struct IReport {
  const IReportVtbl* lpVtbl;
};
#define DISPID_IReport_DistributedDirectory 201
#define DISPID_IReport_Model 202
#define DISPID_IReport_Type_ 203
#define DISPID_IReport_FilterGroupWhere 204
#define DISPID_IReport_FilterGroupHaving 205
#define DISPID_IReport_IndicatorAlignment 206
#define DISPID_IReport_CellAlignment 207
#define DISPID_IReport_IsRowLabels 208
#define DISPID_IReport_IsColumnLabels 209
#define DISPID_IReport_IsIndicatorLabels 210
#define DISPID_IReport_IsListingLabels 211
#define DISPID_IReport_IsAutomaticFilter 212
#define DISPID_IReport_IsZebraFormat 213
#define DISPID_IReport_IsRunWithChart 214
#define DISPID_IReport_IsWithoutdrawTotals 215
#define DISPID_IReport_IsTimestamp 216
#define DISPID_IReport_IsResizeColumns 217
#define DISPID_IReport_IsMergeCells 218
#define DISPID_IReport_IsDrillUpRows 219
#define DISPID_IReport_IsDrillUpColumns 220
#define DISPID_IReport_IsDistinct 221
#define DISPID_IReport_IsAssignFormat 222
#define DISPID_IReport_IsAssignDisplayFormat 223
#define DISPID_IReport_ChartTitle 224
#define DISPID_IReport_IsAreaOnEachField 225
#define DISPID_IReport_IsAreaWholeListing 226
#define DISPID_IReport_AreaName 227
#define DISPID_IReport_IsHypertextLinks 228
#define DISPID_IReport_IsDisplayAllValue 229
#define DISPID_IReport_IsAutomaticDisplayFilterValues 230
#define DISPID_IReport_IsEmptyReport 231
#define DISPID_IReport_IsAddDeleteRows 232
#define DISPID_IReport_IsAddDeleteColumns 233
#define DISPID_IReport_LoadFromFile 234
#define DISPID_IReport_SaveToFile 235
#define DISPID_IReport_RowFieldList 236
#define DISPID_IReport_ColumnFieldList 237
#define DISPID_IReport_IndicatorFieldList 238
#define DISPID_IReport_ListingFieldList 239
#define DISPID_IReport_CellFieldList 240
#define DISPID_IReport_BreakingFieldList 241
#define DISPID_IReport_AddRowField 242
#define DISPID_IReport_AddColumnField 243
#define DISPID_IReport_AddIndicatorField 244
#define DISPID_IReport_AddListingField 245
#define DISPID_IReport_AddCellField 246
#define DISPID_IReport_AddBreakingField 247
#define DISPID_IReport_HasReportSelected 248
#define DISPID_IReport_Load 249
#define DISPID_IReport_Execute 250
#define DISPID_IReport_CellFormat 251
#define DISPID_IReport_CreateReport 252
#define DISPID_IReport_ChartType 253
#define DISPID_IReport_ChartSubType 254
#define DISPID_IReport_IsChart3D 255
#define DISPID_IReport_SQLText 256
#define DISPID_IReport_IsMaster 257
#define DISPID_IReport_IsDetail 258
#define DISPID_IReport_DetailSheetList 259
#define DISPID_IReport_Connect 260
#define DISPID_IReport_Disconnect 261
#define DISPID_IReport_IsConnected 262
#define DISPID_IReport_DefaultConditionValue 263
#define DISPID_IReport_RowPosition 264
#define DISPID_IReport_ColumnPosition 265
#define DISPID_IReport_name 266
#define DISPID_IReport_SelectedValues 267
#define DISPID_IReport_ConditionFieldList 268
#define DISPID_IReport_GetRecordList 269
#define DISPID_IReport_GetValueFromWorkbook 270
#define DISPID_IReport_HorizontalAlignement 271
#define DISPID_IReport_VerticalAlignement 272
#define DISPID_IReport_Title 273
#define DISPID_IReport_BreakingFilterDisposition 274
#define DISPID_IReport_GetFilterBreakingAlertTab 275
#define DISPID_IReport_IsDetailOf 276
#define DISPID_IReport_ZoomMasterDetail 277
#define DISPID_IReport_NewRecord 278
#define DISPID_IReport_LoadError 279
#define DISPID_IReport_IsAnimatedChart 280
#define DISPID_IReport_IsDisplayValueChart 281
#define DISPID_IReport_LabelValueMin 282
#define DISPID_IReport_LabelValueMax 283
#define DISPID_IReport_BackChartColor 284
#define DISPID_IReport_BackChartColorHTML 285
#define DISPID_IReport_IsLegend 286
#define DISPID_IReport_LegendPosition 287
#define DISPID_IReport_IsDisplayAbscissaLabel 288
#define DISPID_IReport_IsDisplayOrdinateLabel 289
#define DISPID_IReport_CountDisplayAbscissaValue 290
#define DISPID_IReport_ThresholdColorFieldList 291
#define DISPID_IReport_ChartWidth 292
#define DISPID_IReport_ChartHeight 293
#define DISPID_IReport_DefaultDisplayValue 294
#define DISPID_IReport_ListHeight 295
#define DISPID_IReport_IsTitleEmpty 296
#define DISPID_IReport_IsDisplayLegendLabel 297
#define DISPID_IReport_IsDisplayAll 298
#define DISPID_IReport_GetTimestamp 299
#define DISPID_IReport_IsUseCondition 300
#define DISPID_IReport_Rank 301
#define DISPID_IReport_ValueMinOrdinate 302
#define DISPID_IReport_ValueMaxOrdinate 303
#define DISPID_IReport_IsWithTrend 304
#define DISPID_IReport_TrendValue 305
#define DISPID_IReport_TrendLabel 306
#define DISPID_IReport_TrendColor 307
#define DISPID_IReport_TrendColorHTML 308
#define DISPID_IReport_CreateReportAsync 309
#define DISPID_IReport_IsCreateReportAsyncBusy 310
#define DISPID_IReport_ResultCreateReportAsync 311
#define DISPID_IReport_IsFieldAreaConditionVisible 312
#define DISPID_IReport_IsDisplayUpdateButton 313
#define DISPID_IReport_IsCreateReportAsyncError 314
#define DISPID_IReport_CreateReportAsyncErrorMessage 315
#define DISPID_IReport_GetRecordListAsync 316
#define DISPID_IReport_IsGetRecordListAsyncBusy 317
#define DISPID_IReport_IsGetRecordListAsyncError 318
#define DISPID_IReport_GetRecordListAsyncErrorMessage 319
#define DISPID_IReport_ResultGetRecordListAsync 320
#define DISPID_IReport_Margin 321
#define DISPID_IReport_IsMultiReport 322
#define DISPID_IReport_SubReportList 323
#define DISPID_IReport_IsResizeRows 324

typedef struct IFieldReportVtbl {
  HRESULT (*QueryInterface)(IFieldReport* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldReport* self);
  uint32_t (*Release)(IFieldReport* self);
  HRESULT (*GetTypeInfoCount)(IFieldReport* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldReport* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldReport* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldReport* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IField */
  HRESULT (*get_name)(IFieldReport* self, BSTR* result);
  HRESULT (*put_name)(IFieldReport* self, BSTR value);
  HRESULT (*get_FieldType)(IFieldReport* self, FieldType* result);
  HRESULT (*put_FieldType)(IFieldReport* self, FieldType value);
  HRESULT (*get_Size)(IFieldReport* self, int32_t* result);
  HRESULT (*put_Size)(IFieldReport* self, int32_t value);
  HRESULT (*get_SQLName)(IFieldReport* self, BSTR* result);
  HRESULT (*put_SQLName)(IFieldReport* self, BSTR value);
  HRESULT (*get_SourceTable)(IFieldReport* self, ITable** result);
  HRESULT (*get_ValueList)(IFieldReport* self, ITextList** result);
  HRESULT (*RefreshValueList)(IFieldReport* self, BSTR* errorMessage, VARIANT_BOOL* result);
  HRESULT (*Delete)(IFieldReport* self);
  HRESULT (*get_SourceModel)(IFieldReport* self, IModel** result);
  HRESULT (*get_AliasSQL)(IFieldReport* self, BSTR* result);
  HRESULT (*get_IsFieldConso)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFieldConso)(IFieldReport* self, IFieldConso** result);
  /* IFieldBI */
  HRESULT (*get_Formula)(IFieldReport* self, BSTR* result);
  HRESULT (*put_Formula)(IFieldReport* self, BSTR value);
  HRESULT (*get_Aggregation)(IFieldReport* self, AggregationType* result);
  HRESULT (*put_Aggregation)(IFieldReport* self, AggregationType value);
  HRESULT (*get_Sort)(IFieldReport* self, SortType* result);
  HRESULT (*put_Sort)(IFieldReport* self, SortType value);
  HRESULT (*get_IsIndex)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIndex)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsVisible)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsVisible)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsSQLNameCustomized)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLNameCustomized)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_parentGroup)(IFieldReport* self, IFieldBI** result);
  HRESULT (*put_parentGroup)(IFieldReport* self, IFieldBI* value);
  HRESULT (*get_IsCalculatedByDB)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCalculatedByDB)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_Qualification)(IFieldReport* self, QualificationType* result);
  HRESULT (*put_Qualification)(IFieldReport* self, QualificationType value);
  HRESULT (*get_IsGroup)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_AsField)(IFieldReport* self, IField** result);
  HRESULT (*get_Description)(IFieldReport* self, BSTR* result);
  HRESULT (*put_Description)(IFieldReport* self, BSTR value);
  HRESULT (*get_SourceField)(IFieldReport* self, IField** result);
  HRESULT (*GetSourceFieldList)(IFieldReport* self, IFieldList** result);
  HRESULT (*get_FormulaAggregation)(IFieldReport* self, FormulaAggregationType* result);
  HRESULT (*put_FormulaAggregation)(IFieldReport* self, FormulaAggregationType value);
  HRESULT (*get_IsTotalCalculatedFromFormula)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTotalCalculatedFromFormula)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_NumberFormat)(IFieldReport* self, BSTR* result);
  HRESULT (*put_NumberFormat)(IFieldReport* self, BSTR value);
  HRESULT (*get_DisplayFormat)(IFieldReport* self, BSTR* result);
  HRESULT (*put_DisplayFormat)(IFieldReport* self, BSTR value);
  HRESULT (*get_Translation)(IFieldReport* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IFieldReport* self, BSTR id, BSTR value);
  HRESULT (*get_IsPrimaryKey)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPrimaryKey)(IFieldReport* self, VARIANT_BOOL value);
  /* IFieldReport */
  HRESULT (*get_IsChecked)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsChecked)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsFixDisplayOccurrenceWithoutValue)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFixDisplayOccurrenceWithoutValue)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsCalculated)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsSymbol)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSymbol)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayBreaking)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayBreaking)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsHideFirstElement)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsHideFirstElement)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsCalculatedBySpreadsheet)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCalculatedBySpreadsheet)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_Function_)(IFieldReport* self, FieldReportFunctionType* result);
  HRESULT (*get_Breaking)(IFieldReport* self, BreakingType* result);
  HRESULT (*put_Breaking)(IFieldReport* self, BreakingType value);
  HRESULT (*get_TotalPosition)(IFieldReport* self, TotalPositionType* result);
  HRESULT (*put_TotalPosition)(IFieldReport* self, TotalPositionType value);
  HRESULT (*get_Coefficient)(IFieldReport* self, BSTR* result);
  HRESULT (*put_Coefficient)(IFieldReport* self, BSTR value);
  HRESULT (*get_CellFormat)(IFieldReport* self, ICellFormat** result);
  HRESULT (*get_IsRanking)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsRanking)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_RankingIndicator)(IFieldReport* self, IFieldReport** result);
  HRESULT (*put_RankingIndicator)(IFieldReport* self, IFieldReport* value);
  HRESULT (*get_RankingSort)(IFieldReport* self, SortType* result);
  HRESULT (*put_RankingSort)(IFieldReport* self, SortType value);
  HRESULT (*get_RankingType)(IFieldReport* self, RankingType* result);
  HRESULT (*put_RankingType)(IFieldReport* self, RankingType value);
  HRESULT (*get_RankingValue)(IFieldReport* self, BSTR* result);
  HRESULT (*put_RankingValue)(IFieldReport* self, BSTR value);
  HRESULT (*get_IsRankingOtherGroup)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsRankingOtherGroup)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_RankingOtherGroupLabel)(IFieldReport* self, BSTR* result);
  HRESULT (*put_RankingOtherGroupLabel)(IFieldReport* self, BSTR value);
  HRESULT (*get_Alert1)(IFieldReport* self, IAlert** result);
  HRESULT (*get_Alert2)(IFieldReport* self, IAlert** result);
  HRESULT (*get_Alert3)(IFieldReport* self, IAlert** result);
  HRESULT (*get_IsAlertActive)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlertOnTotal)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAlertOnTotal)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsFormatOnTotal)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFormatOnTotal)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_ThresholdColor)(IFieldReport* self, int32_t* result);
  HRESULT (*put_ThresholdColor)(IFieldReport* self, int32_t value);
  HRESULT (*get_ThresholdColorHTML)(IFieldReport* self, BSTR* result);
  HRESULT (*get_IsDrillUpDown)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDrillUpDown)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_UniqueID)(IFieldReport* self, BSTR* result);
  HRESULT (*get_IsDisplayZero)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayZero)(IFieldReport* self, VARIANT_BOOL value);
  HRESULT (*get_IsCellFormatActive)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlert1Active)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlert2Active)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlert3Active)(IFieldReport* self, VARIANT_BOOL* result);
  HRESULT (*get_FormatAlert1)(IFieldReport* self, ICellFormat** result);
  HRESULT (*get_FormatAlert2)(IFieldReport* self, ICellFormat** result);
  HRESULT (*get_FormatAlert3)(IFieldReport* self, ICellFormat** result);
  HRESULT (*get_Width)(IFieldReport* self, int32_t* result);
  HRESULT (*put_Width)(IFieldReport* self, int32_t value);
  HRESULT (*get_Height)(IFieldReport* self, int32_t* result);
  HRESULT (*put_Height)(IFieldReport* self, int32_t value);
  HRESULT (*get_TransfoWizard)(IFieldReport* self, ITransfoWizard** result);
} IFieldReportVtbl;
struct IFieldReport {
  const IFieldReportVtbl* lpVtbl;
};
#define DISPID_IFieldReport_name 201
#define DISPID_IFieldReport_FieldType 202
#define DISPID_IFieldReport_Size 203
#define DISPID_IFieldReport_SQLName 204
#define DISPID_IFieldReport_SourceTable 205
#define DISPID_IFieldReport_ValueList 206
#define DISPID_IFieldReport_RefreshValueList 207
#define DISPID_IFieldReport_Delete 208
#define DISPID_IFieldReport_SourceModel 209
#define DISPID_IFieldReport_AliasSQL 210
#define DISPID_IFieldReport_IsFieldConso 211
#define DISPID_IFieldReport_AsFieldConso 212
#define DISPID_IFieldReport_Formula 301
#define DISPID_IFieldReport_Aggregation 302
#define DISPID_IFieldReport_Sort 303
#define DISPID_IFieldReport_IsIndex 304
#define DISPID_IFieldReport_IsVisible 305
#define DISPID_IFieldReport_IsSQLNameCustomized 306
#define DISPID_IFieldReport_parentGroup 307
#define DISPID_IFieldReport_IsCalculatedByDB 308
#define DISPID_IFieldReport_Qualification 309
#define DISPID_IFieldReport_IsGroup 310
#define DISPID_IFieldReport_AsField 311
#define DISPID_IFieldReport_Description 312
#define DISPID_IFieldReport_SourceField 313
#define DISPID_IFieldReport_GetSourceFieldList 314
#define DISPID_IFieldReport_FormulaAggregation 315
#define DISPID_IFieldReport_IsTotalCalculatedFromFormula 316
#define DISPID_IFieldReport_NumberFormat 317
#define DISPID_IFieldReport_DisplayFormat 318
#define DISPID_IFieldReport_Translation 319
#define DISPID_IFieldReport_IsPrimaryKey 320
#define DISPID_IFieldReport_IsChecked 401
#define DISPID_IFieldReport_IsFixDisplayOccurrenceWithoutValue 402
#define DISPID_IFieldReport_IsCalculated 403
#define DISPID_IFieldReport_IsSymbol 404
#define DISPID_IFieldReport_IsDisplayBreaking 405
#define DISPID_IFieldReport_IsHideFirstElement 406
#define DISPID_IFieldReport_IsCalculatedBySpreadsheet 407
#define DISPID_IFieldReport_Function_ 408
#define DISPID_IFieldReport_Breaking 409
#define DISPID_IFieldReport_TotalPosition 410
#define DISPID_IFieldReport_Coefficient 411
#define DISPID_IFieldReport_CellFormat 412
#define DISPID_IFieldReport_IsRanking 413
#define DISPID_IFieldReport_RankingIndicator 414
#define DISPID_IFieldReport_RankingSort 415
#define DISPID_IFieldReport_RankingType 416
#define DISPID_IFieldReport_RankingValue 417
#define DISPID_IFieldReport_IsRankingOtherGroup 418
#define DISPID_IFieldReport_RankingOtherGroupLabel 419
#define DISPID_IFieldReport_Alert1 420
#define DISPID_IFieldReport_Alert2 421
#define DISPID_IFieldReport_Alert3 422
#define DISPID_IFieldReport_IsAlertActive 423
#define DISPID_IFieldReport_IsAlertOnTotal 424
#define DISPID_IFieldReport_IsFormatOnTotal 425
#define DISPID_IFieldReport_ThresholdColor 426
#define DISPID_IFieldReport_ThresholdColorHTML 427
#define DISPID_IFieldReport_IsDrillUpDown 428
#define DISPID_IFieldReport_UniqueID 429
#define DISPID_IFieldReport_IsDisplayZero 430
#define DISPID_IFieldReport_IsCellFormatActive 431
#define DISPID_IFieldReport_IsAlert1Active 432
#define DISPID_IFieldReport_IsAlert2Active 433
#define DISPID_IFieldReport_IsAlert3Active 434
#define DISPID_IFieldReport_FormatAlert1 435
#define DISPID_IFieldReport_FormatAlert2 436
#define DISPID_IFieldReport_FormatAlert3 437
#define DISPID_IFieldReport_Width 438
#define DISPID_IFieldReport_Height 439
#define DISPID_IFieldReport_TransfoWizard 440

typedef struct IFieldReportListVtbl {
  HRESULT (*QueryInterface)(IFieldReportList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldReportList* self);
  uint32_t (*Release)(IFieldReportList* self);
  HRESULT (*GetTypeInfoCount)(IFieldReportList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldReportList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldReportList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldReportList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFieldReportList */
  HRESULT (*get_Count)(IFieldReportList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IFieldReportList* self, int32_t index, IFieldReport** result);
  HRESULT (*get_ByName)(IFieldReportList* self, BSTR name, IFieldReport** result);
  HRESULT (*get_BySQLName)(IFieldReportList* self, BSTR SQLName, IFieldReport** result);
  HRESULT (*get_ConditionByFonction)(IFieldReportList* self, FieldReportFunctionType fonction, IFieldReport** result);
  HRESULT (*get_CountCheckedVisible)(IFieldReportList* self, int32_t* result);
  HRESULT (*get_CheckedVisibleByIndex)(IFieldReportList* self, int32_t index, IFieldReport** result);
} IFieldReportListVtbl;
struct IFieldReportList {
  const IFieldReportListVtbl* lpVtbl;
};
#define DISPID_IFieldReportList_Count 201
#define DISPID_IFieldReportList_ByIndex 202
#define DISPID_IFieldReportList_ByName 203
#define DISPID_IFieldReportList_BySQLName 204
#define DISPID_IFieldReportList_ConditionByFonction 205
#define DISPID_IFieldReportList_CountCheckedVisible 206
#define DISPID_IFieldReportList_CheckedVisibleByIndex 207

typedef struct ICellFormatVtbl {
  HRESULT (*QueryInterface)(ICellFormat* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ICellFormat* self);
  uint32_t (*Release)(ICellFormat* self);
  HRESULT (*GetTypeInfoCount)(ICellFormat* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ICellFormat* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ICellFormat* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ICellFormat* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ICellFormat */
  HRESULT (*get_IsActive)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsActive)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_HorizontalAlignment)(ICellFormat* self, HorizontalAlignmentType* result);
  HRESULT (*put_HorizontalAlignment)(ICellFormat* self, HorizontalAlignmentType value);
  HRESULT (*get_VerticalAlignment)(ICellFormat* self, VerticalAlignmentType* result);
  HRESULT (*put_VerticalAlignment)(ICellFormat* self, VerticalAlignmentType value);
  HRESULT (*get_IsAutomaticNewLine)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticNewLine)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_Orientation)(ICellFormat* self, OrientationType* result);
  HRESULT (*put_Orientation)(ICellFormat* self, OrientationType value);
  HRESULT (*get_Degrees)(ICellFormat* self, int32_t* result);
  HRESULT (*put_Degrees)(ICellFormat* self, int32_t value);
  HRESULT (*get_FontName)(ICellFormat* self, BSTR* result);
  HRESULT (*put_FontName)(ICellFormat* self, BSTR value);
  HRESULT (*get_IsItalic)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsItalic)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_IsBold)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsBold)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_IsUnderline)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsUnderline)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_IsStrikeOut)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsStrikeOut)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_FontSize)(ICellFormat* self, int32_t* result);
  HRESULT (*put_FontSize)(ICellFormat* self, int32_t value);
  HRESULT (*get_BackColor)(ICellFormat* self, int32_t* result);
  HRESULT (*put_BackColor)(ICellFormat* self, int32_t value);
  HRESULT (*get_NatifFormat)(ICellFormat* self, BSTR* result);
  HRESULT (*put_NatifFormat)(ICellFormat* self, BSTR value);
  HRESULT (*get_LocalFormat)(ICellFormat* self, BSTR* result);
  HRESULT (*get_IsActiveBorder)(ICellFormat* self, VARIANT_BOOL* result);
  HRESULT (*put_IsActiveBorder)(ICellFormat* self, VARIANT_BOOL value);
  HRESULT (*get_TopBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_TopBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_BottomBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_BottomBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_LeftBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_LeftBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_RightBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_RightBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_InnerVerticalBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_InnerVerticalBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_InnerHorizontalBorder)(ICellFormat* self, BorderWeightType* result);
  HRESULT (*put_InnerHorizontalBorder)(ICellFormat* self, BorderWeightType value);
  HRESULT (*get_FontColor)(ICellFormat* self, int32_t* result);
  HRESULT (*put_FontColor)(ICellFormat* self, int32_t value);
  HRESULT (*get_BackColorHTML)(ICellFormat* self, BSTR* result);
  HRESULT (*get_FontColorHTML)(ICellFormat* self, BSTR* result);
  HRESULT (*get_BorderColor)(ICellFormat* self, int32_t* result);
  HRESULT (*put_BorderColor)(ICellFormat* self, int32_t value);
  HRESULT (*get_BorderColorHTML)(ICellFormat* self, BSTR* result);
} ICellFormatVtbl;
struct ICellFormat {
  const ICellFormatVtbl* lpVtbl;
};
#define DISPID_ICellFormat_IsActive 201
#define DISPID_ICellFormat_HorizontalAlignment 202
#define DISPID_ICellFormat_VerticalAlignment 203
#define DISPID_ICellFormat_IsAutomaticNewLine 204
#define DISPID_ICellFormat_Orientation 205
#define DISPID_ICellFormat_Degrees 206
#define DISPID_ICellFormat_FontName 207
#define DISPID_ICellFormat_IsItalic 208
#define DISPID_ICellFormat_IsBold 209
#define DISPID_ICellFormat_IsUnderline 210
#define DISPID_ICellFormat_IsStrikeOut 211
#define DISPID_ICellFormat_FontSize 212
#define DISPID_ICellFormat_BackColor 213
#define DISPID_ICellFormat_NatifFormat 214
#define DISPID_ICellFormat_LocalFormat 215
#define DISPID_ICellFormat_IsActiveBorder 216
#define DISPID_ICellFormat_TopBorder 217
#define DISPID_ICellFormat_BottomBorder 218
#define DISPID_ICellFormat_LeftBorder 219
#define DISPID_ICellFormat_RightBorder 220
#define DISPID_ICellFormat_InnerVerticalBorder 221
#define DISPID_ICellFormat_InnerHorizontalBorder 222
#define DISPID_ICellFormat_FontColor 223
#define DISPID_ICellFormat_BackColorHTML 224
#define DISPID_ICellFormat_FontColorHTML 225
#define DISPID_ICellFormat_BorderColor 226
#define DISPID_ICellFormat_BorderColorHTML 227

typedef struct ICellVtbl {
  HRESULT (*QueryInterface)(ICell* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ICell* self);
  uint32_t (*Release)(ICell* self);
  HRESULT (*GetTypeInfoCount)(ICell* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ICell* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ICell* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ICell* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ICell */
  HRESULT (*get_Value)(ICell* self, BSTR* result);
  HRESULT (*get_Disposition)(ICell* self, CellDispositionType* result);
  HRESULT (*get_RecordValue)(ICell* self, int32_t index, BSTR* result);
  HRESULT (*get_Field)(ICell* self, IFieldReport** result);
  HRESULT (*get_IsAlert1Enabled)(ICell* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlert2Enabled)(ICell* self, VARIANT_BOOL* result);
  HRESULT (*get_IsAlert3Enabled)(ICell* self, VARIANT_BOOL* result);
  HRESULT (*get_record)(ICell* self, IRecord_** result);
  HRESULT (*get_FieldUniqueID)(ICell* self, BSTR* result);
} ICellVtbl;
struct ICell {
  const ICellVtbl* lpVtbl;
};
#define DISPID_ICell_Value 201
#define DISPID_ICell_Disposition 202
#define DISPID_ICell_RecordValue 203
#define DISPID_ICell_Field 204
#define DISPID_ICell_IsAlert1Enabled 205
#define DISPID_ICell_IsAlert2Enabled 206
#define DISPID_ICell_IsAlert3Enabled 207
#define DISPID_ICell_record 208
#define DISPID_ICell_FieldUniqueID 209

typedef struct ICellArrayVtbl {
  HRESULT (*QueryInterface)(ICellArray* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ICellArray* self);
  uint32_t (*Release)(ICellArray* self);
  HRESULT (*GetTypeInfoCount)(ICellArray* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ICellArray* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ICellArray* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ICellArray* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ICellArray */
  HRESULT (*get_Cell)(ICellArray* self, int32_t Row, int32_t Column, ICell** result);
  HRESULT (*get_CountRow)(ICellArray* self, int32_t* result);
  HRESULT (*get_CountColumn)(ICellArray* self, int32_t* result);
  HRESULT (*get_CountBreaking)(ICellArray* self, int32_t* result);
  HRESULT (*get_BreakingValue)(ICellArray* self, int32_t index, BSTR* result);
  HRESULT (*get_MergeList)(ICellArray* self, IMergeList** result);
  HRESULT (*get_IsCellNull)(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result);
  HRESULT (*get_CellDisposition)(ICellArray* self, int32_t Row, int32_t Column, CellDispositionType* result);
  HRESULT (*get_CellRecord)(ICellArray* self, int32_t Row, int32_t Column, IRecord_** result);
  HRESULT (*get_CellValue)(ICellArray* self, int32_t Row, int32_t Column, BSTR* result);
  HRESULT (*get_CellFieldUniqueID)(ICellArray* self, int32_t Row, int32_t Column, BSTR* result);
  HRESULT (*get_IsCellAlert1Enabled)(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result);
  HRESULT (*get_IsCellAlert2Enabled)(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result);
  HRESULT (*get_IsCellAlert3Enabled)(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result);
  HRESULT (*get_IsCellRecordNull)(ICellArray* self, int32_t Row, int32_t Column, VARIANT_BOOL* result);
  HRESULT (*get_CellRecordValue)(ICellArray* self, int32_t Row, int32_t Column, int32_t IndexValue, BSTR* result);
  HRESULT (*get_CellRecordCountValue)(ICellArray* self, int32_t Row, int32_t Column, int32_t* result);
} ICellArrayVtbl;
struct ICellArray {
  const ICellArrayVtbl* lpVtbl;
};
#define DISPID_ICellArray_Cell 201
#define DISPID_ICellArray_CountRow 202
#define DISPID_ICellArray_CountColumn 203
#define DISPID_ICellArray_CountBreaking 204
#define DISPID_ICellArray_BreakingValue 205
#define DISPID_ICellArray_MergeList 206
#define DISPID_ICellArray_IsCellNull 207
#define DISPID_ICellArray_CellDisposition 208
#define DISPID_ICellArray_CellRecord 209
#define DISPID_ICellArray_CellValue 210
#define DISPID_ICellArray_CellFieldUniqueID 211
#define DISPID_ICellArray_IsCellAlert1Enabled 212
#define DISPID_ICellArray_IsCellAlert2Enabled 213
#define DISPID_ICellArray_IsCellAlert3Enabled 214
#define DISPID_ICellArray_IsCellRecordNull 215
#define DISPID_ICellArray_CellRecordValue 216
#define DISPID_ICellArray_CellRecordCountValue 217

typedef struct IBreakingCellArrayVtbl {
  HRESULT (*QueryInterface)(IBreakingCellArray* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IBreakingCellArray* self);
  uint32_t (*Release)(IBreakingCellArray* self);
  HRESULT (*GetTypeInfoCount)(IBreakingCellArray* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IBreakingCellArray* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IBreakingCellArray* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IBreakingCellArray* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IBreakingCellArray */
  HRESULT (*get_CountBreaking)(IBreakingCellArray* self, int32_t* result);
  HRESULT (*get_CellArray)(IBreakingCellArray* self, int32_t index, ICellArray** result);
} IBreakingCellArrayVtbl;
struct IBreakingCellArray {
  const IBreakingCellArrayVtbl* lpVtbl;
};
#define DISPID_IBreakingCellArray_CountBreaking 201
#define DISPID_IBreakingCellArray_CellArray 202

typedef struct IFieldBIListVtbl {
  HRESULT (*QueryInterface)(IFieldBIList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldBIList* self);
  uint32_t (*Release)(IFieldBIList* self);
  HRESULT (*GetTypeInfoCount)(IFieldBIList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldBIList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldBIList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldBIList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFieldBIList */
  HRESULT (*get_Count)(IFieldBIList* self, int32_t* result);
  HRESULT (*get_ByIndex)(IFieldBIList* self, int32_t index, IFieldBI** result);
  HRESULT (*get_ByName)(IFieldBIList* self, BSTR name, VARIANT_BOOL ExcludeGroup, IFieldBI** result);
  HRESULT (*get_BySQLName)(IFieldBIList* self, BSTR SQLName, IFieldBI** result);
} IFieldBIListVtbl;
struct IFieldBIList {
  const IFieldBIListVtbl* lpVtbl;
};
#define DISPID_IFieldBIList_Count 201
#define DISPID_IFieldBIList_ByIndex 202
#define DISPID_IFieldBIList_ByName 203
#define DISPID_IFieldBIList_BySQLName 204

typedef struct IApplicationMessengerVtbl {
  HRESULT (*QueryInterface)(IApplicationMessenger* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IApplicationMessenger* self);
  uint32_t (*Release)(IApplicationMessenger* self);
  HRESULT (*GetTypeInfoCount)(IApplicationMessenger* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IApplicationMessenger* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IApplicationMessenger* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IApplicationMessenger* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IApplicationMessenger */
  HRESULT (*get_Version)(IApplicationMessenger* self, BSTR* result);
  HRESULT (*get_ProjectList)(IApplicationMessenger* self, IProjectList** result);
  HRESULT (*get_CurrentProject)(IApplicationMessenger* self, IProjectMessenger** result);
  HRESULT (*put_CurrentProject)(IApplicationMessenger* self, IProjectMessenger* value);
  HRESULT (*get_Publisher)(IApplicationMessenger* self, BSTR* result);
} IApplicationMessengerVtbl;
struct IApplicationMessenger {
  const IApplicationMessengerVtbl* lpVtbl;
};
#define DISPID_IApplicationMessenger_Version 201
#define DISPID_IApplicationMessenger_ProjectList 203
#define DISPID_IApplicationMessenger_CurrentProject 202
#define DISPID_IApplicationMessenger_Publisher 204

typedef struct IProjectMessengerVtbl {
  HRESULT (*QueryInterface)(IProjectMessenger* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IProjectMessenger* self);
  uint32_t (*Release)(IProjectMessenger* self);
  HRESULT (*GetTypeInfoCount)(IProjectMessenger* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IProjectMessenger* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IProjectMessenger* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IProjectMessenger* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IProject */
  HRESULT (*Load)(IProjectMessenger* self, VARIANT_BOOL WithSplash);
  HRESULT (*get_name)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_name)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_ConnectionList)(IProjectMessenger* self, IConnectionList** result);
  HRESULT (*get_DW)(IProjectMessenger* self, IConnection** result);
  HRESULT (*get_UserList)(IProjectMessenger* self, IUserList** result);
  HRESULT (*get_DistributedDirectoryList)(IProjectMessenger* self, IDistributedDirectoryList** result);
  HRESULT (*get_KernfoldPath)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_KernfoldPath)(IProjectMessenger* self, BSTR value);
  HRESULT (*Delete)(IProjectMessenger* self);
  HRESULT (*get_NameAndKernfoldPath)(IProjectMessenger* self, BSTR* result);
  HRESULT (*get_IsProjectMessenger)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectMessenger)(IProjectMessenger* self, IProjectMessenger** result);
  HRESULT (*get_IsProjectBuilder)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectBuilder)(IProjectMessenger* self, IProjectBuilder** result);
  HRESULT (*get_IsETL)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*put_IsETL)(IProjectMessenger* self, VARIANT_BOOL value);
  HRESULT (*LoadUserList)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*get_IsProjectWeb)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectWeb)(IProjectMessenger* self, IProjectWeb** result);
  HRESULT (*get_LanguageList)(IProjectMessenger* self, ILanguageList** result);
  HRESULT (*SaveLanguageList)(IProjectMessenger* self);
  HRESULT (*get_I18nEntity)(IProjectMessenger* self, I18nType i18n, II18nEntity** result);
  HRESULT (*get_Attributs)(IProjectMessenger* self, ITextList** result);
  HRESULT (*SaveProperties)(IProjectMessenger* self);
  /* IProjectMessenger */
  HRESULT (*get_DiffusionList)(IProjectMessenger* self, IDiffusionList** result);
  HRESULT (*get_Sender)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_Sender)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_SMTPServer)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_SMTPServer)(IProjectMessenger* self, BSTR value);
  HRESULT (*put_SMTPPassword)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_IsNeedAuthenticated)(IProjectMessenger* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNeedAuthenticated)(IProjectMessenger* self, VARIANT_BOOL value);
  HRESULT (*SaveOptions)(IProjectMessenger* self);
  HRESULT (*IsSMTPConnectionSucceded)(IProjectMessenger* self, BSTR* Message, VARIANT_BOOL* result);
  HRESULT (*get_SMTPUser)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_SMTPUser)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_SMTPPort)(IProjectMessenger* self, int32_t* result);
  HRESULT (*put_SMTPPort)(IProjectMessenger* self, int32_t value);
  HRESULT (*InitializePDF)(IProjectMessenger* self);
  HRESULT (*FinalizePDF)(IProjectMessenger* self);
  HRESULT (*GetEmailFromActiveDirectory)(IProjectMessenger* self);
  HRESULT (*put_FTPPasswordCenter)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_FTPFolderCenter)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_FTPFolderCenter)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_FTPServerCenter)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_FTPServerCenter)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_FTPUserCenter)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_FTPUserCenter)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_LocalFolderCenter)(IProjectMessenger* self, BSTR* result);
  HRESULT (*put_LocalFolderCenter)(IProjectMessenger* self, BSTR value);
  HRESULT (*get_AccessCenter)(IProjectMessenger* self, AccessCenterType* result);
  HRESULT (*put_AccessCenter)(IProjectMessenger* self, AccessCenterType value);
} IProjectMessengerVtbl;
struct IProjectMessenger {
  const IProjectMessengerVtbl* lpVtbl;
};
#define DISPID_IProjectMessenger_Load 201
#define DISPID_IProjectMessenger_name 202
#define DISPID_IProjectMessenger_ConnectionList 203
#define DISPID_IProjectMessenger_DW 204
#define DISPID_IProjectMessenger_UserList 205
#define DISPID_IProjectMessenger_DistributedDirectoryList 206
#define DISPID_IProjectMessenger_KernfoldPath 207
#define DISPID_IProjectMessenger_Delete 208
#define DISPID_IProjectMessenger_NameAndKernfoldPath 209
#define DISPID_IProjectMessenger_IsProjectMessenger 210
#define DISPID_IProjectMessenger_AsProjectMessenger 211
#define DISPID_IProjectMessenger_IsProjectBuilder 212
#define DISPID_IProjectMessenger_AsProjectBuilder 213
#define DISPID_IProjectMessenger_IsETL 214
#define DISPID_IProjectMessenger_LoadUserList 215
#define DISPID_IProjectMessenger_IsProjectWeb 216
#define DISPID_IProjectMessenger_AsProjectWeb 217
#define DISPID_IProjectMessenger_LanguageList 218
#define DISPID_IProjectMessenger_SaveLanguageList 219
#define DISPID_IProjectMessenger_I18nEntity 220
#define DISPID_IProjectMessenger_Attributs 221
#define DISPID_IProjectMessenger_SaveProperties 222
#define DISPID_IProjectMessenger_DiffusionList 302
#define DISPID_IProjectMessenger_Sender 303
#define DISPID_IProjectMessenger_SMTPServer 304
#define DISPID_IProjectMessenger_SMTPPassword 305
#define DISPID_IProjectMessenger_IsNeedAuthenticated 306
#define DISPID_IProjectMessenger_SaveOptions 308
#define DISPID_IProjectMessenger_IsSMTPConnectionSucceded 310
#define DISPID_IProjectMessenger_SMTPUser 301
#define DISPID_IProjectMessenger_SMTPPort 309
#define DISPID_IProjectMessenger_InitializePDF 307
#define DISPID_IProjectMessenger_FinalizePDF 311
#define DISPID_IProjectMessenger_GetEmailFromActiveDirectory 312
#define DISPID_IProjectMessenger_FTPPasswordCenter 316
#define DISPID_IProjectMessenger_FTPFolderCenter 317
#define DISPID_IProjectMessenger_FTPServerCenter 314
#define DISPID_IProjectMessenger_FTPUserCenter 315
#define DISPID_IProjectMessenger_LocalFolderCenter 318
#define DISPID_IProjectMessenger_AccessCenter 313

typedef struct IDiffusionVtbl {
  HRESULT (*QueryInterface)(IDiffusion* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IDiffusion* self);
  uint32_t (*Release)(IDiffusion* self);
  HRESULT (*GetTypeInfoCount)(IDiffusion* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IDiffusion* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IDiffusion* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IDiffusion* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IDiffusion */
  HRESULT (*get_SourceFile)(IDiffusion* self, BSTR* result);
  HRESULT (*put_SourceFile)(IDiffusion* self, BSTR value);
  HRESULT (*get_UpdateFrequency)(IDiffusion* self, FrequencyType* result);
  HRESULT (*put_UpdateFrequency)(IDiffusion* self, FrequencyType value);
  HRESULT (*get_UpdateDate)(IDiffusion* self, DATE* result);
  HRESULT (*put_UpdateDate)(IDiffusion* self, DATE value);
  HRESULT (*get_HasWarning)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_HasWarning)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_DestinationFolder)(IDiffusion* self, BSTR* result);
  HRESULT (*put_DestinationFolder)(IDiffusion* self, BSTR value);
  HRESULT (*get_DestinationFile)(IDiffusion* self, BSTR* result);
  HRESULT (*put_DestinationFile)(IDiffusion* self, BSTR value);
  HRESULT (*get_IsExcel)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsExcel)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsHTML)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsHTML)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsPDF)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPDF)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsLocalNetwork)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLocalNetwork)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsEmail)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsEmail)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_RecipientList)(IDiffusion* self, IUserList** result);
  HRESULT (*get_EmailSubject)(IDiffusion* self, BSTR* result);
  HRESULT (*put_EmailSubject)(IDiffusion* self, BSTR value);
  HRESULT (*get_EmailBody)(IDiffusion* self, BSTR* result);
  HRESULT (*put_EmailBody)(IDiffusion* self, BSTR value);
  HRESULT (*get_IsFTP)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsFTP)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsExecutable)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*get_WarningSheet)(IDiffusion* self, BSTR* result);
  HRESULT (*put_WarningSheet)(IDiffusion* self, BSTR value);
  HRESULT (*get_WarningCell)(IDiffusion* self, BSTR* result);
  HRESULT (*put_WarningCell)(IDiffusion* self, BSTR value);
  HRESULT (*get_FTPServer)(IDiffusion* self, BSTR* result);
  HRESULT (*put_FTPServer)(IDiffusion* self, BSTR value);
  HRESULT (*get_FTPUser)(IDiffusion* self, BSTR* result);
  HRESULT (*put_FTPUser)(IDiffusion* self, BSTR value);
  HRESULT (*put_FTPPassword)(IDiffusion* self, BSTR value);
  HRESULT (*get_FTPFolder)(IDiffusion* self, BSTR* result);
  HRESULT (*put_FTPFolder)(IDiffusion* self, BSTR value);
  HRESULT (*get_FTPFile)(IDiffusion* self, BSTR* result);
  HRESULT (*put_FTPFile)(IDiffusion* self, BSTR value);
  HRESULT (*Execute)(IDiffusion* self);
  HRESULT (*Delete)(IDiffusion* self);
  HRESULT (*Save)(IDiffusion* self);
  HRESULT (*get_name)(IDiffusion* self, BSTR* result);
  HRESULT (*put_name)(IDiffusion* self, BSTR value);
  HRESULT (*AddRecipient)(IDiffusion* self, IUser* User);
  HRESULT (*RemoveRecipient)(IDiffusion* self, IUser* User);
  HRESULT (*get_IsCSV)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCSV)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsExcelWithoutData)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsExcelWithoutData)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsCenter)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCenter)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_IsMHT)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsMHT)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_Owner)(IDiffusion* self, BSTR* result);
  HRESULT (*put_Owner)(IDiffusion* self, BSTR value);
  HRESULT (*get_folder)(IDiffusion* self, BSTR* result);
  HRESULT (*put_folder)(IDiffusion* self, BSTR value);
  HRESULT (*get_FileFTPTransferType)(IDiffusion* self, FileFTPTransferType* result);
  HRESULT (*put_FileFTPTransferType)(IDiffusion* self, FileFTPTransferType value);
  HRESULT (*get_IsAttached)(IDiffusion* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAttached)(IDiffusion* self, VARIANT_BOOL value);
  HRESULT (*get_FTPPort)(IDiffusion* self, int32_t* result);
  HRESULT (*put_FTPPort)(IDiffusion* self, int32_t value);
} IDiffusionVtbl;
struct IDiffusion {
  const IDiffusionVtbl* lpVtbl;
};
#define DISPID_IDiffusion_SourceFile 201
#define DISPID_IDiffusion_UpdateFrequency 202
#define DISPID_IDiffusion_UpdateDate 203
#define DISPID_IDiffusion_HasWarning 204
#define DISPID_IDiffusion_DestinationFolder 205
#define DISPID_IDiffusion_DestinationFile 206
#define DISPID_IDiffusion_IsExcel 207
#define DISPID_IDiffusion_IsHTML 208
#define DISPID_IDiffusion_IsPDF 209
#define DISPID_IDiffusion_IsLocalNetwork 210
#define DISPID_IDiffusion_IsEmail 211
#define DISPID_IDiffusion_RecipientList 212
#define DISPID_IDiffusion_EmailSubject 213
#define DISPID_IDiffusion_EmailBody 214
#define DISPID_IDiffusion_IsFTP 215
#define DISPID_IDiffusion_IsExecutable 216
#define DISPID_IDiffusion_WarningSheet 217
#define DISPID_IDiffusion_WarningCell 218
#define DISPID_IDiffusion_FTPServer 219
#define DISPID_IDiffusion_FTPUser 220
#define DISPID_IDiffusion_FTPPassword 221
#define DISPID_IDiffusion_FTPFolder 222
#define DISPID_IDiffusion_FTPFile 223
#define DISPID_IDiffusion_Execute 224
#define DISPID_IDiffusion_Delete 225
#define DISPID_IDiffusion_Save 226
#define DISPID_IDiffusion_name 227
#define DISPID_IDiffusion_AddRecipient 228
#define DISPID_IDiffusion_RemoveRecipient 229
#define DISPID_IDiffusion_IsCSV 230
#define DISPID_IDiffusion_IsExcelWithoutData 231
#define DISPID_IDiffusion_IsCenter 232
#define DISPID_IDiffusion_IsMHT 233
#define DISPID_IDiffusion_Owner 234
#define DISPID_IDiffusion_folder 235
#define DISPID_IDiffusion_FileFTPTransferType 236
#define DISPID_IDiffusion_IsAttached 237
#define DISPID_IDiffusion_FTPPort 238

typedef struct IDiffusionListVtbl {
  HRESULT (*QueryInterface)(IDiffusionList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IDiffusionList* self);
  uint32_t (*Release)(IDiffusionList* self);
  HRESULT (*GetTypeInfoCount)(IDiffusionList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IDiffusionList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IDiffusionList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IDiffusionList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IDiffusionList */
  HRESULT (*get_ByName)(IDiffusionList* self, BSTR name, IDiffusion** result);
  HRESULT (*get_ByIndex)(IDiffusionList* self, int32_t index, IDiffusion** result);
  HRESULT (*get_Count)(IDiffusionList* self, int32_t* result);
  HRESULT (*AddNew)(IDiffusionList* self, BSTR name, IDiffusion** result);
} IDiffusionListVtbl;
struct IDiffusionList {
  const IDiffusionListVtbl* lpVtbl;
};
#define DISPID_IDiffusionList_ByName 201
#define DISPID_IDiffusionList_ByIndex 202
#define DISPID_IDiffusionList_Count 203
#define DISPID_IDiffusionList_AddNew 204

typedef struct IConsoModelVtbl {
  HRESULT (*QueryInterface)(IConsoModel* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IConsoModel* self);
  uint32_t (*Release)(IConsoModel* self);
  HRESULT (*GetTypeInfoCount)(IConsoModel* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IConsoModel* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IConsoModel* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IConsoModel* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IModel */
  HRESULT (*get_name)(IConsoModel* self, BSTR* result);
  HRESULT (*put_name)(IConsoModel* self, BSTR value);
  HRESULT (*get_TableList)(IConsoModel* self, ITableList** result);
  HRESULT (*get_fullName)(IConsoModel* self, BSTR* result);
  HRESULT (*Delete)(IConsoModel* self);
  HRESULT (*get_JoinList)(IConsoModel* self, IJoinList** result);
  HRESULT (*get_FilterGroupWhere)(IConsoModel* self, IFilterGroup** result);
  HRESULT (*get_FilterGroupHaving)(IConsoModel* self, IFilterGroup** result);
  HRESULT (*get_FieldList)(IConsoModel* self, IFieldBIList** result);
  HRESULT (*get_Description)(IConsoModel* self, BSTR* result);
  HRESULT (*put_Description)(IConsoModel* self, BSTR value);
  HRESULT (*get_IsLoading)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsLoading)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsCountLine)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCountLine)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_UpdateFrequency)(IConsoModel* self, FrequencyType* result);
  HRESULT (*put_UpdateFrequency)(IConsoModel* self, FrequencyType value);
  HRESULT (*get_UpdateDate)(IConsoModel* self, DATE* result);
  HRESULT (*put_UpdateDate)(IConsoModel* self, DATE value);
  HRESULT (*get_InsertionType)(IConsoModel* self, InsertionType* result);
  HRESULT (*put_InsertionType)(IConsoModel* self, InsertionType value);
  HRESULT (*get_IsTimeOut)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTimeOut)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_TimeOut)(IConsoModel* self, DATE* result);
  HRESULT (*put_TimeOut)(IConsoModel* self, DATE value);
  HRESULT (*get_IsSQLTableAutomaticallyNamed)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLTableAutomaticallyNamed)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLTableName)(IConsoModel* self, BSTR* result);
  HRESULT (*put_SQLTableName)(IConsoModel* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_SQLText)(IConsoModel* self, BSTR* result);
  HRESULT (*put_SQLText)(IConsoModel* self, BSTR value);
  HRESULT (*AddTransformedField)(IConsoModel* self, BSTR name, FieldType aFieldType, int32_t Size, BSTR FormulaText, VARIANT_BOOL IsCalculatedByDB, IFieldBI** result);
  HRESULT (*AddTable)(IConsoModel* self, BSTR tableName, BSTR alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width, ITable** result);
  HRESULT (*AddJoin)(IConsoModel* self, IField* Field1, IField* Field2, JoinType type, OperatorType joinOperator, IJoin** result);
  HRESULT (*AddGroupField)(IConsoModel* self, BSTR name, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*AddFieldBI)(IConsoModel* self, IField* SourceField, IFieldBI* parentGroup, IFieldBI** result);
  HRESULT (*get_IsExcelModel)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsTextModel)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*get_IsConsoModel)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*get_AsExcelModel)(IConsoModel* self, IExcelModel** result);
  HRESULT (*get_AsTextModel)(IConsoModel* self, ITextModel** result);
  HRESULT (*get_AsConsoModel)(IConsoModel* self, IConsoModel** result);
  HRESULT (*get_type)(IConsoModel* self, ModelType* result);
  HRESULT (*get_folder)(IConsoModel* self, BSTR* result);
  HRESULT (*get_AsModel)(IConsoModel* self, IModel** result);
  HRESULT (*get_IsModified)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*get_QueryList)(IConsoModel* self, IQueryList** result);
  HRESULT (*AddQuery)(IConsoModel* self, BSTR name, IQuery** result);
  HRESULT (*get_VirtualLinkList)(IConsoModel* self, IVirtualLinkList** result);
  HRESULT (*AddVirtualLink)(IConsoModel* self, IField* Field1, IField* Field2, IVirtualLink** result);
  HRESULT (*DuplicateTo)(IConsoModel* self, IConnection* Connection, BSTR folder, IModel** result);
  HRESULT (*MoveTo)(IConsoModel* self, IConnection* Connection, BSTR folder, VARIANT_BOOL* result);
  HRESULT (*get_SourceConnection)(IConsoModel* self, IConnection** result);
  HRESULT (*get_DeleteLinesIsAutomaticSQLText)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_DeleteLinesIsAutomaticSQLText)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_DeleteLinesSQLText)(IConsoModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesSQLText)(IConsoModel* self, BSTR value);
  HRESULT (*get_DeleteLinesField)(IConsoModel* self, IFieldBI** result);
  HRESULT (*put_DeleteLinesField)(IConsoModel* self, IFieldBI* value);
  HRESULT (*get_DeleteLinesOperator)(IConsoModel* self, OperatorType* result);
  HRESULT (*put_DeleteLinesOperator)(IConsoModel* self, OperatorType value);
  HRESULT (*get_DeleteLinesValue1)(IConsoModel* self, ITextList** result);
  HRESULT (*get_DeleteLinesValue2)(IConsoModel* self, BSTR* result);
  HRESULT (*put_DeleteLinesValue2)(IConsoModel* self, BSTR value);
  HRESULT (*get_Translation)(IConsoModel* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IConsoModel* self, BSTR id, BSTR value);
  HRESULT (*get_DestinationPath)(IConsoModel* self, BSTR* result);
  HRESULT (*put_DestinationPath)(IConsoModel* self, BSTR value);
  HRESULT (*get_IsCSVWithLabel)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCSVWithLabel)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_IsIncludeSourceModel)(IConsoModel* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIncludeSourceModel)(IConsoModel* self, VARIANT_BOOL value);
  HRESULT (*get_CountMultipleRaws)(IConsoModel* self, int32_t* result);
  HRESULT (*put_CountMultipleRaws)(IConsoModel* self, int32_t value);
  HRESULT (*get_InsertionDestination)(IConsoModel* self, InsertionDestinationType* result);
  HRESULT (*put_InsertionDestination)(IConsoModel* self, InsertionDestinationType value);
  HRESULT (*get_KeyInsertUpdate)(IConsoModel* self, IFieldBI** result);
  HRESULT (*put_KeyInsertUpdate)(IConsoModel* self, IFieldBI* value);
  /* IConsoModel */
} IConsoModelVtbl;
struct IConsoModel {
  const IConsoModelVtbl* lpVtbl;
};
#define DISPID_IConsoModel_name 201
#define DISPID_IConsoModel_TableList 202
#define DISPID_IConsoModel_fullName 203
#define DISPID_IConsoModel_Delete 204
#define DISPID_IConsoModel_JoinList 205
#define DISPID_IConsoModel_FilterGroupWhere 206
#define DISPID_IConsoModel_FilterGroupHaving 207
#define DISPID_IConsoModel_FieldList 208
#define DISPID_IConsoModel_Description 209
#define DISPID_IConsoModel_IsLoading 210
#define DISPID_IConsoModel_IsCountLine 211
#define DISPID_IConsoModel_UpdateFrequency 212
#define DISPID_IConsoModel_UpdateDate 213
#define DISPID_IConsoModel_InsertionType 214
#define DISPID_IConsoModel_IsTimeOut 215
#define DISPID_IConsoModel_TimeOut 216
#define DISPID_IConsoModel_IsSQLTableAutomaticallyNamed 217
#define DISPID_IConsoModel_SQLTableName 218
#define DISPID_IConsoModel_IsAutomaticSQLText 219
#define DISPID_IConsoModel_SQLText 220
#define DISPID_IConsoModel_AddTransformedField 221
#define DISPID_IConsoModel_AddTable 222
#define DISPID_IConsoModel_AddJoin 223
#define DISPID_IConsoModel_AddGroupField 224
#define DISPID_IConsoModel_AddFieldBI 225
#define DISPID_IConsoModel_IsExcelModel 226
#define DISPID_IConsoModel_IsTextModel 227
#define DISPID_IConsoModel_IsConsoModel 228
#define DISPID_IConsoModel_AsExcelModel 229
#define DISPID_IConsoModel_AsTextModel 230
#define DISPID_IConsoModel_AsConsoModel 231
#define DISPID_IConsoModel_type 232
#define DISPID_IConsoModel_folder 233
#define DISPID_IConsoModel_AsModel 234
#define DISPID_IConsoModel_IsModified 235
#define DISPID_IConsoModel_QueryList 236
#define DISPID_IConsoModel_AddQuery 237
#define DISPID_IConsoModel_VirtualLinkList 238
#define DISPID_IConsoModel_AddVirtualLink 239
#define DISPID_IConsoModel_DuplicateTo 240
#define DISPID_IConsoModel_MoveTo 241
#define DISPID_IConsoModel_SourceConnection 242
#define DISPID_IConsoModel_DeleteLinesIsAutomaticSQLText 243
#define DISPID_IConsoModel_DeleteLinesSQLText 244
#define DISPID_IConsoModel_DeleteLinesField 245
#define DISPID_IConsoModel_DeleteLinesOperator 246
#define DISPID_IConsoModel_DeleteLinesValue1 247
#define DISPID_IConsoModel_DeleteLinesValue2 248
#define DISPID_IConsoModel_Translation 249
#define DISPID_IConsoModel_DestinationPath 250
#define DISPID_IConsoModel_IsCSVWithLabel 251
#define DISPID_IConsoModel_IsIncludeSourceModel 252
#define DISPID_IConsoModel_CountMultipleRaws 253
#define DISPID_IConsoModel_InsertionDestination 254
#define DISPID_IConsoModel_KeyInsertUpdate 255

typedef struct IQueryVtbl {
  HRESULT (*QueryInterface)(IQuery* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IQuery* self);
  uint32_t (*Release)(IQuery* self);
  HRESULT (*GetTypeInfoCount)(IQuery* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IQuery* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IQuery* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IQuery* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IQuery */
  HRESULT (*get_name)(IQuery* self, BSTR* result);
  HRESULT (*put_name)(IQuery* self, BSTR value);
  HRESULT (*get_TableList)(IQuery* self, ITableList** result);
  HRESULT (*AddTable)(IQuery* self, ITable* aTable);
  HRESULT (*RemoveTable)(IQuery* self, ITable* aTable);
  HRESULT (*Delete)(IQuery* self);
} IQueryVtbl;
struct IQuery {
  const IQueryVtbl* lpVtbl;
};
#define DISPID_IQuery_name 201
#define DISPID_IQuery_TableList 202
#define DISPID_IQuery_AddTable 203
#define DISPID_IQuery_RemoveTable 204
#define DISPID_IQuery_Delete 205

typedef struct IQueryListVtbl {
  HRESULT (*QueryInterface)(IQueryList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IQueryList* self);
  uint32_t (*Release)(IQueryList* self);
  HRESULT (*GetTypeInfoCount)(IQueryList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IQueryList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IQueryList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IQueryList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IQueryList */
  HRESULT (*get_ByName)(IQueryList* self, BSTR name, IQuery** result);
  HRESULT (*get_ByIndex)(IQueryList* self, int32_t index, IQuery** result);
  HRESULT (*get_Count)(IQueryList* self, int32_t* result);
} IQueryListVtbl;
struct IQueryList {
  const IQueryListVtbl* lpVtbl;
};
#define DISPID_IQueryList_ByName 201
#define DISPID_IQueryList_ByIndex 202
#define DISPID_IQueryList_Count 203

typedef struct IVirtualLinkVtbl {
  HRESULT (*QueryInterface)(IVirtualLink* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IVirtualLink* self);
  uint32_t (*Release)(IVirtualLink* self);
  HRESULT (*GetTypeInfoCount)(IVirtualLink* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IVirtualLink* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IVirtualLink* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IVirtualLink* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IVirtualLink */
  HRESULT (*get_Table1)(IVirtualLink* self, ITable** result);
  HRESULT (*get_Table2)(IVirtualLink* self, ITable** result);
  HRESULT (*get_Field1)(IVirtualLink* self, IField** result);
  HRESULT (*put_Field1)(IVirtualLink* self, IField* value);
  HRESULT (*get_Field2)(IVirtualLink* self, IField** result);
  HRESULT (*put_Field2)(IVirtualLink* self, IField* value);
  HRESULT (*Delete)(IVirtualLink* self);
} IVirtualLinkVtbl;
struct IVirtualLink {
  const IVirtualLinkVtbl* lpVtbl;
};
#define DISPID_IVirtualLink_Table1 201
#define DISPID_IVirtualLink_Table2 202
#define DISPID_IVirtualLink_Field1 203
#define DISPID_IVirtualLink_Field2 204
#define DISPID_IVirtualLink_Delete 205

typedef struct IVirtualLinkListVtbl {
  HRESULT (*QueryInterface)(IVirtualLinkList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IVirtualLinkList* self);
  uint32_t (*Release)(IVirtualLinkList* self);
  HRESULT (*GetTypeInfoCount)(IVirtualLinkList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IVirtualLinkList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IVirtualLinkList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IVirtualLinkList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IVirtualLinkList */
  HRESULT (*get_ByIndex)(IVirtualLinkList* self, int32_t index, IVirtualLink** result);
  HRESULT (*get_Count)(IVirtualLinkList* self, int32_t* result);
} IVirtualLinkListVtbl;
struct IVirtualLinkList {
  const IVirtualLinkListVtbl* lpVtbl;
};
#define DISPID_IVirtualLinkList_ByIndex 201
#define DISPID_IVirtualLinkList_Count 202

typedef struct IFilterReportVtbl {
  HRESULT (*QueryInterface)(IFilterReport* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFilterReport* self);
  uint32_t (*Release)(IFilterReport* self);
  HRESULT (*GetTypeInfoCount)(IFilterReport* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFilterReport* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFilterReport* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFilterReport* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IFilterGeneral */
  HRESULT (*get_IsNot)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNot)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*Delete)(IFilterReport* self);
  HRESULT (*get_IsGroup)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilter)(IFilterReport* self, IFilter** result);
  HRESULT (*get_IsFilter)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*get_AsGroup)(IFilterReport* self, IFilterGroup** result);
  HRESULT (*get_IsFilterReport)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFilterReport)(IFilterReport* self, IFilterReport** result);
  /* IFilter */
  HRESULT (*get_FilterOperator)(IFilterReport* self, OperatorType* result);
  HRESULT (*put_FilterOperator)(IFilterReport* self, OperatorType value);
  HRESULT (*get_Field)(IFilterReport* self, IField** result);
  HRESULT (*put_Field)(IFilterReport* self, IField* value);
  HRESULT (*get_Value2)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Value2)(IFilterReport* self, BSTR value);
  HRESULT (*get_IsActive)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsActive)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_Value1)(IFilterReport* self, ITextList** result);
  HRESULT (*get_SQLText)(IFilterReport* self, BSTR* result);
  HRESULT (*put_SQLText)(IFilterReport* self, BSTR value);
  HRESULT (*get_IsAutomaticSQLText)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutomaticSQLText)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_SourceModel)(IFilterReport* self, IModel** result);
  HRESULT (*get_type)(IFilterReport* self, FilterType* result);
  HRESULT (*put_type)(IFilterReport* self, FilterType value);
  HRESULT (*get_TargetField1)(IFilterReport* self, IField** result);
  HRESULT (*put_TargetField1)(IFilterReport* self, IField* value);
  HRESULT (*get_TargetField2)(IFilterReport* self, IField** result);
  HRESULT (*put_TargetField2)(IFilterReport* self, IField* value);
  HRESULT (*get_IsAlwaysApplied)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAlwaysApplied)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_DisplayText)(IFilterReport* self, BSTR* result);
  HRESULT (*get_Attribute1)(IFilterReport* self, ITextList** result);
  HRESULT (*get_Attribute2)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Attribute2)(IFilterReport* self, BSTR value);
  /* IFilterReport */
  HRESULT (*get_IsNew)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsNew)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_Label)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Label)(IFilterReport* self, BSTR value);
  HRESULT (*get_IsDisplayed)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayed)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_List1)(IFilterReport* self, BSTR* result);
  HRESULT (*put_List1)(IFilterReport* self, BSTR value);
  HRESULT (*get_List2)(IFilterReport* self, BSTR* result);
  HRESULT (*put_List2)(IFilterReport* self, BSTR value);
  HRESULT (*get_Prompt)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Prompt)(IFilterReport* self, BSTR value);
  HRESULT (*get_IsAll)(IFilterReport* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAll)(IFilterReport* self, VARIANT_BOOL value);
  HRESULT (*get_DefaultValue1)(IFilterReport* self, BSTR* result);
  HRESULT (*put_DefaultValue1)(IFilterReport* self, BSTR value);
  HRESULT (*get_DefaultValue2)(IFilterReport* self, BSTR* result);
  HRESULT (*put_DefaultValue2)(IFilterReport* self, BSTR value);
  HRESULT (*get_Area1)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Area1)(IFilterReport* self, BSTR value);
  HRESULT (*get_Area2)(IFilterReport* self, BSTR* result);
  HRESULT (*put_Area2)(IFilterReport* self, BSTR value);
} IFilterReportVtbl;
struct IFilterReport {
  const IFilterReportVtbl* lpVtbl;
};
#define DISPID_IFilterReport_IsNot 201
#define DISPID_IFilterReport_Delete 202
#define DISPID_IFilterReport_IsGroup 203
#define DISPID_IFilterReport_AsFilter 204
#define DISPID_IFilterReport_IsFilter 205
#define DISPID_IFilterReport_AsGroup 206
#define DISPID_IFilterReport_IsFilterReport 207
#define DISPID_IFilterReport_AsFilterReport 208
#define DISPID_IFilterReport_FilterOperator 301
#define DISPID_IFilterReport_Field 302
#define DISPID_IFilterReport_Value2 303
#define DISPID_IFilterReport_IsActive 308
#define DISPID_IFilterReport_Value1 304
#define DISPID_IFilterReport_SQLText 305
#define DISPID_IFilterReport_IsAutomaticSQLText 306
#define DISPID_IFilterReport_SourceModel 307
#define DISPID_IFilterReport_type 309
#define DISPID_IFilterReport_TargetField1 310
#define DISPID_IFilterReport_TargetField2 311
#define DISPID_IFilterReport_IsAlwaysApplied 312
#define DISPID_IFilterReport_DisplayText 313
#define DISPID_IFilterReport_Attribute1 314
#define DISPID_IFilterReport_Attribute2 315
#define DISPID_IFilterReport_IsNew 401
#define DISPID_IFilterReport_Label 402
#define DISPID_IFilterReport_IsDisplayed 403
#define DISPID_IFilterReport_List1 404
#define DISPID_IFilterReport_List2 405
#define DISPID_IFilterReport_Prompt 406
#define DISPID_IFilterReport_IsAll 407
#define DISPID_IFilterReport_DefaultValue1 408
#define DISPID_IFilterReport_DefaultValue2 409
#define DISPID_IFilterReport_Area1 410
#define DISPID_IFilterReport_Area2 411

typedef struct IApplicationIntakeVtbl {
  HRESULT (*QueryInterface)(IApplicationIntake* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IApplicationIntake* self);
  uint32_t (*Release)(IApplicationIntake* self);
  HRESULT (*GetTypeInfoCount)(IApplicationIntake* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IApplicationIntake* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IApplicationIntake* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IApplicationIntake* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IApplicationIntake */
  HRESULT (*get_Version)(IApplicationIntake* self, BSTR* result);
  HRESULT (*get_ProjectList)(IApplicationIntake* self, IProjectList** result);
  HRESULT (*get_Publisher)(IApplicationIntake* self, BSTR* result);
} IApplicationIntakeVtbl;
struct IApplicationIntake {
  const IApplicationIntakeVtbl* lpVtbl;
};
#define DISPID_IApplicationIntake_Version 201
#define DISPID_IApplicationIntake_ProjectList 202
#define DISPID_IApplicationIntake_Publisher 203

typedef struct IPreferenceDataVtbl {
  HRESULT (*QueryInterface)(IPreferenceData* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IPreferenceData* self);
  uint32_t (*Release)(IPreferenceData* self);
  HRESULT (*GetTypeInfoCount)(IPreferenceData* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IPreferenceData* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IPreferenceData* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IPreferenceData* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IPreferenceData */
  HRESULT (*get_IsDisplayFieldToolTip)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayFieldToolTip)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsAllowModifyField)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAllowModifyField)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsDeleteInRecycleBin)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDeleteInRecycleBin)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsTargetTreeOpen)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTargetTreeOpen)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsAskForDelete)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAskForDelete)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsAutoRefreshFileModel)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsAutoRefreshFileModel)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsKeepSQLName)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsKeepSQLName)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_IsTakeAccountFormerFilter)(IPreferenceData* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTakeAccountFormerFilter)(IPreferenceData* self, VARIANT_BOOL value);
  HRESULT (*get_ViewMode)(IPreferenceData* self, ViewType* result);
  HRESULT (*put_ViewMode)(IPreferenceData* self, ViewType value);
  HRESULT (*get_DeleteTableModel)(IPreferenceData* self, DeleteTableModelType* result);
  HRESULT (*put_DeleteTableModel)(IPreferenceData* self, DeleteTableModelType value);
} IPreferenceDataVtbl;
struct IPreferenceData {
  const IPreferenceDataVtbl* lpVtbl;
};
#define DISPID_IPreferenceData_IsDisplayFieldToolTip 201
#define DISPID_IPreferenceData_IsAllowModifyField 202
#define DISPID_IPreferenceData_IsDeleteInRecycleBin 203
#define DISPID_IPreferenceData_IsTargetTreeOpen 204
#define DISPID_IPreferenceData_IsAskForDelete 205
#define DISPID_IPreferenceData_IsAutoRefreshFileModel 206
#define DISPID_IPreferenceData_IsKeepSQLName 207
#define DISPID_IPreferenceData_IsTakeAccountFormerFilter 208
#define DISPID_IPreferenceData_ViewMode 209
#define DISPID_IPreferenceData_DeleteTableModel 210

typedef struct IPreferenceBuilderVtbl {
  HRESULT (*QueryInterface)(IPreferenceBuilder* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IPreferenceBuilder* self);
  uint32_t (*Release)(IPreferenceBuilder* self);
  HRESULT (*GetTypeInfoCount)(IPreferenceBuilder* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IPreferenceBuilder* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IPreferenceBuilder* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IPreferenceBuilder* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IPreferenceBuilder */
  HRESULT (*get_LoadMode)(IPreferenceBuilder* self, LoadModeType* result);
  HRESULT (*put_LoadMode)(IPreferenceBuilder* self, LoadModeType value);
  HRESULT (*get_IsBackup)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsBackup)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsBackupWithWarningMessage)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsBackupWithWarningMessage)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsConfirmDeletion)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsConfirmDeletion)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsDoubleClickDelete)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDoubleClickDelete)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsPromptRecoverParam)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPromptRecoverParam)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsTakeAccountFormerFilter)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTakeAccountFormerFilter)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayAllFieldsInZoom)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayAllFieldsInZoom)(IPreferenceBuilder* self, VARIANT_BOOL value);
  HRESULT (*get_IsDisplayReportNotBelongToProject)(IPreferenceBuilder* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayReportNotBelongToProject)(IPreferenceBuilder* self, VARIANT_BOOL value);
} IPreferenceBuilderVtbl;
struct IPreferenceBuilder {
  const IPreferenceBuilderVtbl* lpVtbl;
};
#define DISPID_IPreferenceBuilder_LoadMode 201
#define DISPID_IPreferenceBuilder_IsBackup 202
#define DISPID_IPreferenceBuilder_IsBackupWithWarningMessage 203
#define DISPID_IPreferenceBuilder_IsConfirmDeletion 204
#define DISPID_IPreferenceBuilder_IsDoubleClickDelete 205
#define DISPID_IPreferenceBuilder_IsPromptRecoverParam 206
#define DISPID_IPreferenceBuilder_IsTakeAccountFormerFilter 207
#define DISPID_IPreferenceBuilder_IsDisplayAllFieldsInZoom 208
#define DISPID_IPreferenceBuilder_IsDisplayReportNotBelongToProject 209

typedef struct IApplicationWebVtbl {
  HRESULT (*QueryInterface)(IApplicationWeb* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IApplicationWeb* self);
  uint32_t (*Release)(IApplicationWeb* self);
  HRESULT (*GetTypeInfoCount)(IApplicationWeb* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IApplicationWeb* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IApplicationWeb* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IApplicationWeb* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IApplicationWeb */
  HRESULT (*get_Version)(IApplicationWeb* self, BSTR* result);
  HRESULT (*get_Publisher)(IApplicationWeb* self, BSTR* result);
  HRESULT (*AddProject)(IApplicationWeb* self, BSTR name, BSTR kernfold, IProjectWeb** result);
  HRESULT (*Journal)(IApplicationWeb* self, BSTR texte);
} IApplicationWebVtbl;
struct IApplicationWeb {
  const IApplicationWebVtbl* lpVtbl;
};
#define DISPID_IApplicationWeb_Version 201
#define DISPID_IApplicationWeb_Publisher 204
#define DISPID_IApplicationWeb_AddProject 205
#define DISPID_IApplicationWeb_Journal 202

typedef struct IReportingVtbl {
  HRESULT (*QueryInterface)(IReporting* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IReporting* self);
  uint32_t (*Release)(IReporting* self);
  HRESULT (*GetTypeInfoCount)(IReporting* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IReporting* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IReporting* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IReporting* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IReporting */
  HRESULT (*get_PageHeader)(IReporting* self, IPage** result);
  HRESULT (*get_PageList)(IReporting* self, IPageList** result);
  HRESULT (*get_RecipientList)(IReporting* self, IUserList** result);
  HRESULT (*get_IsStartPublication)(IReporting* self, VARIANT_BOOL* result);
  HRESULT (*put_IsStartPublication)(IReporting* self, VARIANT_BOOL value);
  HRESULT (*get_IsEndPublication)(IReporting* self, VARIANT_BOOL* result);
  HRESULT (*put_IsEndPublication)(IReporting* self, VARIANT_BOOL value);
  HRESULT (*get_StartDatePublication)(IReporting* self, DATE* result);
  HRESULT (*put_StartDatePublication)(IReporting* self, DATE value);
  HRESULT (*get_EndDatePublication)(IReporting* self, DATE* result);
  HRESULT (*put_EndDatePublication)(IReporting* self, DATE value);
  HRESULT (*get_name)(IReporting* self, BSTR* result);
  HRESULT (*get_ReportByName)(IReporting* self, BSTR name, IReport** result);
  HRESULT (*SortedReportList)(IReporting* self, IReportList** result);
  HRESULT (*get_IsWithoutHeader)(IReporting* self, VARIANT_BOOL* result);
  HRESULT (*put_IsWithoutHeader)(IReporting* self, VARIANT_BOOL value);
  HRESULT (*get_Description)(IReporting* self, BSTR* result);
  HRESULT (*put_Description)(IReporting* self, BSTR value);
  HRESULT (*get_DescriptionHTML)(IReporting* self, BSTR* result);
  HRESULT (*get_LoadError)(IReporting* self, BSTR* result);
  HRESULT (*get_IsHideTab)(IReporting* self, VARIANT_BOOL* result);
  HRESULT (*put_IsHideTab)(IReporting* self, VARIANT_BOOL value);
  HRESULT (*Save)(IReporting* self);
  HRESULT (*Delete)(IReporting* self);
  HRESULT (*RemoveRecipient)(IReporting* self, IUser* User);
  HRESULT (*AddRecipient)(IReporting* self, IUser* User);
  HRESULT (*AddNewPage)(IReporting* self, BSTR name, IPage** result);
  HRESULT (*get_folder)(IReporting* self, BSTR* result);
  HRESULT (*put_folder)(IReporting* self, BSTR value);
  HRESULT (*get_Owner)(IReporting* self, BSTR* result);
  HRESULT (*put_Owner)(IReporting* self, BSTR value);
} IReportingVtbl;
struct IReporting {
  const IReportingVtbl* lpVtbl;
};
#define DISPID_IReporting_PageHeader 202
#define DISPID_IReporting_PageList 203
#define DISPID_IReporting_RecipientList 204
#define DISPID_IReporting_IsStartPublication 205
#define DISPID_IReporting_IsEndPublication 206
#define DISPID_IReporting_StartDatePublication 207
#define DISPID_IReporting_EndDatePublication 208
#define DISPID_IReporting_name 201
#define DISPID_IReporting_ReportByName 209
#define DISPID_IReporting_SortedReportList 210
#define DISPID_IReporting_IsWithoutHeader 211
#define DISPID_IReporting_Description 212
#define DISPID_IReporting_DescriptionHTML 213
#define DISPID_IReporting_LoadError 216
#define DISPID_IReporting_IsHideTab 214
#define DISPID_IReporting_Save 215
#define DISPID_IReporting_Delete 217
#define DISPID_IReporting_RemoveRecipient 219
#define DISPID_IReporting_AddRecipient 220
#define DISPID_IReporting_AddNewPage 218
#define DISPID_IReporting_folder 221
#define DISPID_IReporting_Owner 222

typedef struct IPageVtbl {
  HRESULT (*QueryInterface)(IPage* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IPage* self);
  uint32_t (*Release)(IPage* self);
  HRESULT (*GetTypeInfoCount)(IPage* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IPage* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IPage* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IPage* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IPage */
  HRESULT (*get_ReportList)(IPage* self, IReportList** result);
  HRESULT (*get_CountRow)(IPage* self, int32_t* result);
  HRESULT (*put_CountRow)(IPage* self, int32_t value);
  HRESULT (*get_CountColumn)(IPage* self, int32_t* result);
  HRESULT (*put_CountColumn)(IPage* self, int32_t value);
  HRESULT (*get_MergeList)(IPage* self, IMergeList** result);
  HRESULT (*get_name)(IPage* self, BSTR* result);
  HRESULT (*get_SizeRowList)(IPage* self, ISizeList** result);
  HRESULT (*AddNewMerge)(IPage* self, int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn, IMerge** result);
  HRESULT (*AddNewReport)(IPage* self, int32_t Row, int32_t Column, IReport** result);
} IPageVtbl;
struct IPage {
  const IPageVtbl* lpVtbl;
};
#define DISPID_IPage_ReportList 201
#define DISPID_IPage_CountRow 202
#define DISPID_IPage_CountColumn 203
#define DISPID_IPage_MergeList 204
#define DISPID_IPage_name 205
#define DISPID_IPage_SizeRowList 206
#define DISPID_IPage_AddNewMerge 208
#define DISPID_IPage_AddNewReport 209

typedef struct IMergeVtbl {
  HRESULT (*QueryInterface)(IMerge* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IMerge* self);
  uint32_t (*Release)(IMerge* self);
  HRESULT (*GetTypeInfoCount)(IMerge* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IMerge* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IMerge* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IMerge* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IMerge */
  HRESULT (*get_FirstRow)(IMerge* self, int32_t* result);
  HRESULT (*put_FirstRow)(IMerge* self, int32_t value);
  HRESULT (*get_FirstColumn)(IMerge* self, int32_t* result);
  HRESULT (*put_FirstColumn)(IMerge* self, int32_t value);
  HRESULT (*get_LastRow)(IMerge* self, int32_t* result);
  HRESULT (*put_LastRow)(IMerge* self, int32_t value);
  HRESULT (*get_LastColumn)(IMerge* self, int32_t* result);
  HRESULT (*put_LastColumn)(IMerge* self, int32_t value);
} IMergeVtbl;
struct IMerge {
  const IMergeVtbl* lpVtbl;
};
#define DISPID_IMerge_FirstRow 201
#define DISPID_IMerge_FirstColumn 202
#define DISPID_IMerge_LastRow 203
#define DISPID_IMerge_LastColumn 204

typedef struct IProjectWebVtbl {
  HRESULT (*QueryInterface)(IProjectWeb* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IProjectWeb* self);
  uint32_t (*Release)(IProjectWeb* self);
  HRESULT (*GetTypeInfoCount)(IProjectWeb* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IProjectWeb* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IProjectWeb* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IProjectWeb* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IProject */
  HRESULT (*Load)(IProjectWeb* self, VARIANT_BOOL WithSplash);
  HRESULT (*get_name)(IProjectWeb* self, BSTR* result);
  HRESULT (*put_name)(IProjectWeb* self, BSTR value);
  HRESULT (*get_ConnectionList)(IProjectWeb* self, IConnectionList** result);
  HRESULT (*get_DW)(IProjectWeb* self, IConnection** result);
  HRESULT (*get_UserList)(IProjectWeb* self, IUserList** result);
  HRESULT (*get_DistributedDirectoryList)(IProjectWeb* self, IDistributedDirectoryList** result);
  HRESULT (*get_KernfoldPath)(IProjectWeb* self, BSTR* result);
  HRESULT (*put_KernfoldPath)(IProjectWeb* self, BSTR value);
  HRESULT (*Delete)(IProjectWeb* self);
  HRESULT (*get_NameAndKernfoldPath)(IProjectWeb* self, BSTR* result);
  HRESULT (*get_IsProjectMessenger)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectMessenger)(IProjectWeb* self, IProjectMessenger** result);
  HRESULT (*get_IsProjectBuilder)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectBuilder)(IProjectWeb* self, IProjectBuilder** result);
  HRESULT (*get_IsETL)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*put_IsETL)(IProjectWeb* self, VARIANT_BOOL value);
  HRESULT (*LoadUserList)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_IsProjectWeb)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_AsProjectWeb)(IProjectWeb* self, IProjectWeb** result);
  HRESULT (*get_LanguageList)(IProjectWeb* self, ILanguageList** result);
  HRESULT (*SaveLanguageList)(IProjectWeb* self);
  HRESULT (*get_I18nEntity)(IProjectWeb* self, I18nType i18n, II18nEntity** result);
  HRESULT (*get_Attributs)(IProjectWeb* self, ITextList** result);
  HRESULT (*SaveProperties)(IProjectWeb* self);
  /* IProjectBuilder */
  HRESULT (*get_Report)(IProjectWeb* self, IReport** result);
  HRESULT (*LoadWithUser)(IProjectWeb* self, VARIANT_BOOL WithSplash, IUser* User);
  /* IProjectWeb */
  HRESULT (*get_ReportingList)(IProjectWeb* self, IReportingList** result);
  HRESULT (*get_ReportingListWithUser)(IProjectWeb* self, BSTR User, IReportingList** result);
  HRESULT (*LoadReportingListWithUser)(IProjectWeb* self, BSTR UserName);
  HRESULT (*LoadWithUserAsync)(IProjectWeb* self, VARIANT_BOOL WithSplash, IUser* User);
  HRESULT (*get_IsLoadWithUserAsyncBusy)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_IsLoadWithUserAsyncError)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_LoadWithUserAsyncErrorMessage)(IProjectWeb* self, BSTR* result);
  HRESULT (*LoadReportingListWithUserAsync)(IProjectWeb* self, BSTR UserName);
  HRESULT (*get_IsLoadReportingListWithUserAsyncBusy)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_IsLoadReportingListWithUserAsyncError)(IProjectWeb* self, VARIANT_BOOL* result);
  HRESULT (*get_LoadReportingListWithUserErrorMessage)(IProjectWeb* self, BSTR* result);
} IProjectWebVtbl;
struct IProjectWeb {
  const IProjectWebVtbl* lpVtbl;
};
#define DISPID_IProjectWeb_Load 201
#define DISPID_IProjectWeb_name 202
#define DISPID_IProjectWeb_ConnectionList 203
#define DISPID_IProjectWeb_DW 204
#define DISPID_IProjectWeb_UserList 205
#define DISPID_IProjectWeb_DistributedDirectoryList 206
#define DISPID_IProjectWeb_KernfoldPath 207
#define DISPID_IProjectWeb_Delete 208
#define DISPID_IProjectWeb_NameAndKernfoldPath 209
#define DISPID_IProjectWeb_IsProjectMessenger 210
#define DISPID_IProjectWeb_AsProjectMessenger 211
#define DISPID_IProjectWeb_IsProjectBuilder 212
#define DISPID_IProjectWeb_AsProjectBuilder 213
#define DISPID_IProjectWeb_IsETL 214
#define DISPID_IProjectWeb_LoadUserList 215
#define DISPID_IProjectWeb_IsProjectWeb 216
#define DISPID_IProjectWeb_AsProjectWeb 217
#define DISPID_IProjectWeb_LanguageList 218
#define DISPID_IProjectWeb_SaveLanguageList 219
#define DISPID_IProjectWeb_I18nEntity 220
#define DISPID_IProjectWeb_Attributs 221
#define DISPID_IProjectWeb_SaveProperties 222
#define DISPID_IProjectWeb_Report 301
#define DISPID_IProjectWeb_LoadWithUser 302
#define DISPID_IProjectWeb_ReportingList 401
#define DISPID_IProjectWeb_ReportingListWithUser 402
#define DISPID_IProjectWeb_LoadReportingListWithUser 404
#define DISPID_IProjectWeb_LoadWithUserAsync 405
#define DISPID_IProjectWeb_IsLoadWithUserAsyncBusy 406
#define DISPID_IProjectWeb_IsLoadWithUserAsyncError 407
#define DISPID_IProjectWeb_LoadWithUserAsyncErrorMessage 408
#define DISPID_IProjectWeb_LoadReportingListWithUserAsync 409
#define DISPID_IProjectWeb_IsLoadReportingListWithUserAsyncBusy 410
#define DISPID_IProjectWeb_IsLoadReportingListWithUserAsyncError 411
#define DISPID_IProjectWeb_LoadReportingListWithUserErrorMessage 412

typedef struct IReportListVtbl {
  HRESULT (*QueryInterface)(IReportList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IReportList* self);
  uint32_t (*Release)(IReportList* self);
  HRESULT (*GetTypeInfoCount)(IReportList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IReportList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IReportList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IReportList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IReportList */
  HRESULT (*get_ByIndex)(IReportList* self, int32_t index, IReport** result);
  HRESULT (*get_ByName)(IReportList* self, BSTR name, IReport** result);
  HRESULT (*get_Count)(IReportList* self, int32_t* result);
  HRESULT (*get_ByRowAndColumn)(IReportList* self, int32_t Row, int32_t Column, IReport** result);
  HRESULT (*get_NameByIndex)(IReportList* self, int32_t index, BSTR* result);
  HRESULT (*get_HasFieldAreaConditionVisible)(IReportList* self, VARIANT_BOOL* result);
  HRESULT (*get_TypeByIndex)(IReportList* self, int32_t index, ReportType* result);
} IReportListVtbl;
struct IReportList {
  const IReportListVtbl* lpVtbl;
};
#define DISPID_IReportList_ByIndex 201
#define DISPID_IReportList_ByName 202
#define DISPID_IReportList_Count 203
#define DISPID_IReportList_ByRowAndColumn 204
#define DISPID_IReportList_NameByIndex 205
#define DISPID_IReportList_HasFieldAreaConditionVisible 206
#define DISPID_IReportList_TypeByIndex 207

typedef struct IMergeListVtbl {
  HRESULT (*QueryInterface)(IMergeList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IMergeList* self);
  uint32_t (*Release)(IMergeList* self);
  HRESULT (*GetTypeInfoCount)(IMergeList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IMergeList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IMergeList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IMergeList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IMergeList */
  HRESULT (*get_ByIndex)(IMergeList* self, int32_t index, IMerge** result);
  HRESULT (*get_Count)(IMergeList* self, int32_t* result);
  HRESULT (*get_FirstRowByIndex)(IMergeList* self, int32_t index, int32_t* result);
  HRESULT (*get_FirstColumnByIndex)(IMergeList* self, int32_t index, int32_t* result);
  HRESULT (*get_LastRowByIndex)(IMergeList* self, int32_t index, int32_t* result);
  HRESULT (*get_LastColumnByIndex)(IMergeList* self, int32_t index, int32_t* result);
} IMergeListVtbl;
struct IMergeList {
  const IMergeListVtbl* lpVtbl;
};
#define DISPID_IMergeList_ByIndex 201
#define DISPID_IMergeList_Count 202
#define DISPID_IMergeList_FirstRowByIndex 203
#define DISPID_IMergeList_FirstColumnByIndex 204
#define DISPID_IMergeList_LastRowByIndex 205
#define DISPID_IMergeList_LastColumnByIndex 206

typedef struct IPageListVtbl {
  HRESULT (*QueryInterface)(IPageList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IPageList* self);
  uint32_t (*Release)(IPageList* self);
  HRESULT (*GetTypeInfoCount)(IPageList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IPageList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IPageList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IPageList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IPageList */
  HRESULT (*get_ByIndex)(IPageList* self, int32_t index, IPage** result);
  HRESULT (*get_Count)(IPageList* self, int32_t* result);
} IPageListVtbl;
struct IPageList {
  const IPageListVtbl* lpVtbl;
};
#define DISPID_IPageList_ByIndex 201
#define DISPID_IPageList_Count 202

typedef struct IReportingListVtbl {
  HRESULT (*QueryInterface)(IReportingList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IReportingList* self);
  uint32_t (*Release)(IReportingList* self);
  HRESULT (*GetTypeInfoCount)(IReportingList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IReportingList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IReportingList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IReportingList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IReportingList */
  HRESULT (*get_ByIndex)(IReportingList* self, int32_t index, IReporting** result);
  HRESULT (*get_Count)(IReportingList* self, int32_t* result);
  HRESULT (*get_ByName)(IReportingList* self, BSTR name, IReporting** result);
  HRESULT (*get_NameByIndex)(IReportingList* self, int32_t index, BSTR* result);
  HRESULT (*get_DescriptionHTMLByIndex)(IReportingList* self, int32_t index, BSTR* result);
  HRESULT (*get_LoadErrorByIndex)(IReportingList* self, int32_t index, BSTR* result);
  HRESULT (*AddNew)(IReportingList* self, BSTR name, IReporting** result);
} IReportingListVtbl;
struct IReportingList {
  const IReportingListVtbl* lpVtbl;
};
#define DISPID_IReportingList_ByIndex 201
#define DISPID_IReportingList_Count 202
#define DISPID_IReportingList_ByName 203
#define DISPID_IReportingList_NameByIndex 204
#define DISPID_IReportingList_DescriptionHTMLByIndex 205
#define DISPID_IReportingList_LoadErrorByIndex 206
#define DISPID_IReportingList_AddNew 207

typedef struct IAlertVtbl {
  HRESULT (*QueryInterface)(IAlert* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IAlert* self);
  uint32_t (*Release)(IAlert* self);
  HRESULT (*GetTypeInfoCount)(IAlert* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IAlert* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IAlert* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IAlert* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IAlert */
  HRESULT (*get_IsActive)(IAlert* self, VARIANT_BOOL* result);
  HRESULT (*put_IsActive)(IAlert* self, VARIANT_BOOL value);
  HRESULT (*get_Operator)(IAlert* self, OperatorAlertType* result);
  HRESULT (*put_Operator)(IAlert* self, OperatorAlertType value);
  HRESULT (*get_Value1)(IAlert* self, BSTR* result);
  HRESULT (*put_Value1)(IAlert* self, BSTR value);
  HRESULT (*get_Value2)(IAlert* self, BSTR* result);
  HRESULT (*put_Value2)(IAlert* self, BSTR value);
  HRESULT (*get_ValueNum1)(IAlert* self, BSTR* result);
  HRESULT (*put_ValueNum1)(IAlert* self, BSTR value);
  HRESULT (*get_ValueNum2)(IAlert* self, BSTR* result);
  HRESULT (*put_ValueNum2)(IAlert* self, BSTR value);
  HRESULT (*get_Format)(IAlert* self, ICellFormat** result);
  HRESULT (*get_IsDisplayed)(IAlert* self, VARIANT_BOOL* result);
  HRESULT (*put_IsDisplayed)(IAlert* self, VARIANT_BOOL value);
} IAlertVtbl;
struct IAlert {
  const IAlertVtbl* lpVtbl;
};
#define DISPID_IAlert_IsActive 201
#define DISPID_IAlert_Operator 202
#define DISPID_IAlert_Value1 203
#define DISPID_IAlert_Value2 204
#define DISPID_IAlert_ValueNum1 205
#define DISPID_IAlert_ValueNum2 206
#define DISPID_IAlert_Format 207
#define DISPID_IAlert_IsDisplayed 208

typedef struct IRecord_Vtbl {
  HRESULT (*QueryInterface)(IRecord_* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IRecord_* self);
  uint32_t (*Release)(IRecord_* self);
  HRESULT (*GetTypeInfoCount)(IRecord_* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IRecord_* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IRecord_* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IRecord_* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IRecord_ */
  HRESULT (*get_Value)(IRecord_* self, int32_t index, BSTR* result);
  HRESULT (*get_CountValue)(IRecord_* self, int32_t* result);
} IRecord_Vtbl;
struct IRecord_ {
  const IRecord_Vtbl* lpVtbl;
};
#define DISPID_IRecord__Value 201
#define DISPID_IRecord__CountValue 202

typedef struct IRecordListVtbl {
  HRESULT (*QueryInterface)(IRecordList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IRecordList* self);
  uint32_t (*Release)(IRecordList* self);
  HRESULT (*GetTypeInfoCount)(IRecordList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IRecordList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IRecordList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IRecordList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IRecordList */
  HRESULT (*get_ByIndex)(IRecordList* self, int32_t index, IRecord_** result);
  HRESULT (*get_Count)(IRecordList* self, int32_t* result);
  HRESULT (*get_RecordValue)(IRecordList* self, int32_t indexRecord, int32_t IndexValue, BSTR* result);
  HRESULT (*get_RecordCountValue)(IRecordList* self, int32_t* result);
} IRecordListVtbl;
struct IRecordList {
  const IRecordListVtbl* lpVtbl;
};
#define DISPID_IRecordList_ByIndex 201
#define DISPID_IRecordList_Count 202
#define DISPID_IRecordList_RecordValue 203
#define DISPID_IRecordList_RecordCountValue 204

typedef struct ILanguageVtbl {
  HRESULT (*QueryInterface)(ILanguage* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ILanguage* self);
  uint32_t (*Release)(ILanguage* self);
  HRESULT (*GetTypeInfoCount)(ILanguage* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ILanguage* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ILanguage* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ILanguage* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ILanguage */
  HRESULT (*get_id)(ILanguage* self, BSTR* result);
  HRESULT (*get_name)(ILanguage* self, BSTR* result);
  HRESULT (*put_name)(ILanguage* self, BSTR value);
} ILanguageVtbl;
struct ILanguage {
  const ILanguageVtbl* lpVtbl;
};
#define DISPID_ILanguage_id 201
#define DISPID_ILanguage_name 202

typedef struct ILanguageListVtbl {
  HRESULT (*QueryInterface)(ILanguageList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ILanguageList* self);
  uint32_t (*Release)(ILanguageList* self);
  HRESULT (*GetTypeInfoCount)(ILanguageList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ILanguageList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ILanguageList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ILanguageList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ILanguageList */
  HRESULT (*get_Count)(ILanguageList* self, int32_t* result);
  HRESULT (*get_ByID)(ILanguageList* self, BSTR id, ILanguage** result);
  HRESULT (*get_ByIndex)(ILanguageList* self, int32_t index, ILanguage** result);
  HRESULT (*AddNew)(ILanguageList* self, BSTR id, BSTR name, ILanguage** result);
} ILanguageListVtbl;
struct ILanguageList {
  const ILanguageListVtbl* lpVtbl;
};
#define DISPID_ILanguageList_Count 201
#define DISPID_ILanguageList_ByID 202
#define DISPID_ILanguageList_ByIndex 203
#define DISPID_ILanguageList_AddNew 204

typedef struct II18nEntityVtbl {
  HRESULT (*QueryInterface)(II18nEntity* self, const IID* iid, void** object);
  uint32_t (*AddRef)(II18nEntity* self);
  uint32_t (*Release)(II18nEntity* self);
  HRESULT (*GetTypeInfoCount)(II18nEntity* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(II18nEntity* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(II18nEntity* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(II18nEntity* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* II18nEntity */
} II18nEntityVtbl;
struct II18nEntity {
  const II18nEntityVtbl* lpVtbl;
};

typedef struct IFieldConsoVtbl {
  HRESULT (*QueryInterface)(IFieldConso* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IFieldConso* self);
  uint32_t (*Release)(IFieldConso* self);
  HRESULT (*GetTypeInfoCount)(IFieldConso* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IFieldConso* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IFieldConso* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IFieldConso* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IField */
  HRESULT (*get_name)(IFieldConso* self, BSTR* result);
  HRESULT (*put_name)(IFieldConso* self, BSTR value);
  HRESULT (*get_FieldType)(IFieldConso* self, FieldType* result);
  HRESULT (*put_FieldType)(IFieldConso* self, FieldType value);
  HRESULT (*get_Size)(IFieldConso* self, int32_t* result);
  HRESULT (*put_Size)(IFieldConso* self, int32_t value);
  HRESULT (*get_SQLName)(IFieldConso* self, BSTR* result);
  HRESULT (*put_SQLName)(IFieldConso* self, BSTR value);
  HRESULT (*get_SourceTable)(IFieldConso* self, ITable** result);
  HRESULT (*get_ValueList)(IFieldConso* self, ITextList** result);
  HRESULT (*RefreshValueList)(IFieldConso* self, BSTR* errorMessage, VARIANT_BOOL* result);
  HRESULT (*Delete)(IFieldConso* self);
  HRESULT (*get_SourceModel)(IFieldConso* self, IModel** result);
  HRESULT (*get_AliasSQL)(IFieldConso* self, BSTR* result);
  HRESULT (*get_IsFieldConso)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*get_AsFieldConso)(IFieldConso* self, IFieldConso** result);
  /* IFieldBI */
  HRESULT (*get_Formula)(IFieldConso* self, BSTR* result);
  HRESULT (*put_Formula)(IFieldConso* self, BSTR value);
  HRESULT (*get_Aggregation)(IFieldConso* self, AggregationType* result);
  HRESULT (*put_Aggregation)(IFieldConso* self, AggregationType value);
  HRESULT (*get_Sort)(IFieldConso* self, SortType* result);
  HRESULT (*put_Sort)(IFieldConso* self, SortType value);
  HRESULT (*get_IsIndex)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsIndex)(IFieldConso* self, VARIANT_BOOL value);
  HRESULT (*get_IsVisible)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsVisible)(IFieldConso* self, VARIANT_BOOL value);
  HRESULT (*get_IsSQLNameCustomized)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsSQLNameCustomized)(IFieldConso* self, VARIANT_BOOL value);
  HRESULT (*get_parentGroup)(IFieldConso* self, IFieldBI** result);
  HRESULT (*put_parentGroup)(IFieldConso* self, IFieldBI* value);
  HRESULT (*get_IsCalculatedByDB)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsCalculatedByDB)(IFieldConso* self, VARIANT_BOOL value);
  HRESULT (*get_Qualification)(IFieldConso* self, QualificationType* result);
  HRESULT (*put_Qualification)(IFieldConso* self, QualificationType value);
  HRESULT (*get_IsGroup)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*get_AsField)(IFieldConso* self, IField** result);
  HRESULT (*get_Description)(IFieldConso* self, BSTR* result);
  HRESULT (*put_Description)(IFieldConso* self, BSTR value);
  HRESULT (*get_SourceField)(IFieldConso* self, IField** result);
  HRESULT (*GetSourceFieldList)(IFieldConso* self, IFieldList** result);
  HRESULT (*get_FormulaAggregation)(IFieldConso* self, FormulaAggregationType* result);
  HRESULT (*put_FormulaAggregation)(IFieldConso* self, FormulaAggregationType value);
  HRESULT (*get_IsTotalCalculatedFromFormula)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsTotalCalculatedFromFormula)(IFieldConso* self, VARIANT_BOOL value);
  HRESULT (*get_NumberFormat)(IFieldConso* self, BSTR* result);
  HRESULT (*put_NumberFormat)(IFieldConso* self, BSTR value);
  HRESULT (*get_DisplayFormat)(IFieldConso* self, BSTR* result);
  HRESULT (*put_DisplayFormat)(IFieldConso* self, BSTR value);
  HRESULT (*get_Translation)(IFieldConso* self, BSTR id, BSTR* result);
  HRESULT (*put_Translation)(IFieldConso* self, BSTR id, BSTR value);
  HRESULT (*get_IsPrimaryKey)(IFieldConso* self, VARIANT_BOOL* result);
  HRESULT (*put_IsPrimaryKey)(IFieldConso* self, VARIANT_BOOL value);
  /* IFieldConso */
  HRESULT (*AddSourceField)(IFieldConso* self, IField* SourceField);
  HRESULT (*RemoveSourceField)(IFieldConso* self, IField* SourceField);
} IFieldConsoVtbl;
struct IFieldConso {
  const IFieldConsoVtbl* lpVtbl;
};
#define DISPID_IFieldConso_name 201
#define DISPID_IFieldConso_FieldType 202
#define DISPID_IFieldConso_Size 203
#define DISPID_IFieldConso_SQLName 204
#define DISPID_IFieldConso_SourceTable 205
#define DISPID_IFieldConso_ValueList 206
#define DISPID_IFieldConso_RefreshValueList 207
#define DISPID_IFieldConso_Delete 208
#define DISPID_IFieldConso_SourceModel 209
#define DISPID_IFieldConso_AliasSQL 210
#define DISPID_IFieldConso_IsFieldConso 211
#define DISPID_IFieldConso_AsFieldConso 212
#define DISPID_IFieldConso_Formula 301
#define DISPID_IFieldConso_Aggregation 302
#define DISPID_IFieldConso_Sort 303
#define DISPID_IFieldConso_IsIndex 304
#define DISPID_IFieldConso_IsVisible 305
#define DISPID_IFieldConso_IsSQLNameCustomized 306
#define DISPID_IFieldConso_parentGroup 307
#define DISPID_IFieldConso_IsCalculatedByDB 308
#define DISPID_IFieldConso_Qualification 309
#define DISPID_IFieldConso_IsGroup 310
#define DISPID_IFieldConso_AsField 311
#define DISPID_IFieldConso_Description 312
#define DISPID_IFieldConso_SourceField 313
#define DISPID_IFieldConso_GetSourceFieldList 314
#define DISPID_IFieldConso_FormulaAggregation 315
#define DISPID_IFieldConso_IsTotalCalculatedFromFormula 316
#define DISPID_IFieldConso_NumberFormat 317
#define DISPID_IFieldConso_DisplayFormat 318
#define DISPID_IFieldConso_Translation 319
#define DISPID_IFieldConso_IsPrimaryKey 320
#define DISPID_IFieldConso_AddSourceField 401
#define DISPID_IFieldConso_RemoveSourceField 402

typedef struct ISizeVtbl {
  HRESULT (*QueryInterface)(ISize* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ISize* self);
  uint32_t (*Release)(ISize* self);
  HRESULT (*GetTypeInfoCount)(ISize* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ISize* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ISize* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ISize* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ISize */
  HRESULT (*get_Size)(ISize* self, int32_t* result);
  HRESULT (*put_Size)(ISize* self, int32_t value);
} ISizeVtbl;
struct ISize {
  const ISizeVtbl* lpVtbl;
};
#define DISPID_ISize_Size 201

typedef struct ISizeListVtbl {
  HRESULT (*QueryInterface)(ISizeList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ISizeList* self);
  uint32_t (*Release)(ISizeList* self);
  HRESULT (*GetTypeInfoCount)(ISizeList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ISizeList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ISizeList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ISizeList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ISizeList */
  HRESULT (*get_ByIndex)(ISizeList* self, int32_t index, ISize** result);
  HRESULT (*get_Count)(ISizeList* self, int32_t* result);
  HRESULT (*get_SizeByIndex)(ISizeList* self, int32_t index, int32_t* result);
} ISizeListVtbl;
struct ISizeList {
  const ISizeListVtbl* lpVtbl;
};
#define DISPID_ISizeList_ByIndex 201
#define DISPID_ISizeList_Count 202
#define DISPID_ISizeList_SizeByIndex 203

typedef struct ITransfoWizardVtbl {
  HRESULT (*QueryInterface)(ITransfoWizard* self, const IID* iid, void** object);
  uint32_t (*AddRef)(ITransfoWizard* self);
  uint32_t (*Release)(ITransfoWizard* self);
  HRESULT (*GetTypeInfoCount)(ITransfoWizard* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(ITransfoWizard* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(ITransfoWizard* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(ITransfoWizard* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* ITransfoWizard */
  HRESULT (*get_Else_)(ITransfoWizard* self, BSTR* result);
  HRESULT (*put_Else_)(ITransfoWizard* self, BSTR value);
  HRESULT (*get_IfThenList)(ITransfoWizard* self, IIfThenList** result);
} ITransfoWizardVtbl;
struct ITransfoWizard {
  const ITransfoWizardVtbl* lpVtbl;
};
#define DISPID_ITransfoWizard_Else_ 201
#define DISPID_ITransfoWizard_IfThenList 202

typedef struct IIfThenVtbl {
  HRESULT (*QueryInterface)(IIfThen* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IIfThen* self);
  uint32_t (*Release)(IIfThen* self);
  HRESULT (*GetTypeInfoCount)(IIfThen* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IIfThen* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IIfThen* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IIfThen* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IIfThen */
  HRESULT (*get_If_)(IIfThen* self, BSTR* result);
  HRESULT (*put_If_)(IIfThen* self, BSTR value);
  HRESULT (*get_Then_)(IIfThen* self, BSTR* result);
  HRESULT (*put_Then_)(IIfThen* self, BSTR value);
} IIfThenVtbl;
struct IIfThen {
  const IIfThenVtbl* lpVtbl;
};
#define DISPID_IIfThen_If_ 201
#define DISPID_IIfThen_Then_ 202

typedef struct IIfThenListVtbl {
  HRESULT (*QueryInterface)(IIfThenList* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IIfThenList* self);
  uint32_t (*Release)(IIfThenList* self);
  HRESULT (*GetTypeInfoCount)(IIfThenList* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IIfThenList* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IIfThenList* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IIfThenList* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IIfThenList */
  HRESULT (*get_ByIndex)(IIfThenList* self, int32_t index, IIfThen** result);
  HRESULT (*get_Count)(IIfThenList* self, int32_t* result);
} IIfThenListVtbl;
struct IIfThenList {
  const IIfThenListVtbl* lpVtbl;
};
#define DISPID_IIfThenList_ByIndex 201
#define DISPID_IIfThenList_Count 202

typedef struct IETLVtbl {
  HRESULT (*QueryInterface)(IETL* self, const IID* iid, void** object);
  uint32_t (*AddRef)(IETL* self);
  uint32_t (*Release)(IETL* self);
  HRESULT (*GetTypeInfoCount)(IETL* self, uint32_t* count);
  HRESULT (*GetTypeInfo)(IETL* self, uint32_t index, LCID locale, void** typeInfo);
  HRESULT (*GetIDsOfNames)(IETL* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
  HRESULT (*Invoke)(IETL* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);
  /* IETL */
  HRESULT (*Execute)(IETL* self, IModel* Model, VARIANT_BOOL* result);
} IETLVtbl;
struct IETL {
  const IETLVtbl* lpVtbl;
};
#define DISPID_IETL_Execute 201

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// C++ clients: the interfaces as classes that own one reference each, with UTF-8 texts, bool
// flags, objects as these classes, and failures thrown as VanteloClient::Error.
namespace VanteloClient {

// A failed member: its result code and what the object said about the failure.
class Error : public std::runtime_error {
 public:
  Error(HRESULT code, const std::string& message, std::string source)
      : std::runtime_error(message), FCode(code), FSource(std::move(source)) {}
  HRESULT Code() const { return FCode; }
  const std::string& Source() const { return FSource; }

 private:
  HRESULT FCode;
  std::string FSource;
};

namespace detail {
inline std::string Utf8(BSTR text) {
  char* utf8 = nullptr;
  size_t length = 0;
  if (text == nullptr || FAILED(VtaBstrToUtf8(text, &utf8, &length))) return std::string();
  std::string result(utf8, length);
  VtaUtf8Free(utf8);
  return result;
}
// A BSTR freed at the end of its scope.
class Text {
 public:
  explicit Text(std::string_view text) {
    if (FAILED(VtaBstrFromUtf8(text.empty() ? "" : text.data(), text.size(), &FText))) throw std::bad_alloc();
  }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() { VtaSysFreeString(FText); }
  BSTR get() const { return FText; }

 private:
  BSTR FText = nullptr;
};
inline std::string TakeText(BSTR text) {
  std::string result = Utf8(text);
  VtaSysFreeString(text);
  return result;
}
inline void Check(HRESULT code) {
  if (!FAILED(code)) return;
  VtaErrorInfo info{};
  std::string message = "automation call failed";
  std::string source;
  if (VtaGetErrorInfo(&info) == S_OK) {
    message = Utf8(info.description);
    source = Utf8(info.source);
    VtaErrorInfoFree(&info);
  }
  throw Error(code, message, source);
}
}  // namespace detail

// One reference to an automation object; empty for a null result.
class Object {
 public:
  Object() = default;
  // Takes over a reference the caller holds.
  explicit Object(IDispatch* adopted) : FPointer(adopted) {}
  Object(const Object& other) : FPointer(other.FPointer) {
    if (FPointer) FPointer->lpVtbl->AddRef(FPointer);
  }
  Object(Object&& other) noexcept : FPointer(std::exchange(other.FPointer, nullptr)) {}
  Object& operator=(Object other) noexcept {
    std::swap(FPointer, other.FPointer);
    return *this;
  }
  ~Object() {
    if (FPointer) FPointer->lpVtbl->Release(FPointer);
  }
  IDispatch* get() const { return FPointer; }
  explicit operator bool() const { return FPointer != nullptr; }

 protected:
  IDispatch* FPointer = nullptr;
};

struct SQLSyntaxValue {
  std::string LeftTextDelimiter;
  std::string RightTextDelimiter;
  std::string LeftDateDelimiter;
  std::string RightDateDelimiter;
  std::string DateSeparator;
  std::string DateFormat;
  std::string LeftNumericDelimiter;
  std::string RightNumericDelimiter;
  std::string LeftBooleanDelimiter;
  std::string RightBooleanDelimiter;
  std::string LeftTableDelimiter;
  std::string RightTableDelimiter;
  std::string LeftFieldDelimiter;
  std::string RightFieldDelimiter;
  std::string LeftOuterJoin;
  std::string RightOuterJoin;
  std::string FullOuterJoin;
  std::string DropTableParameter;
  std::string CreateTableParameter;
};
namespace detail {
inline SQLSyntaxValue TakeSQLSyntax(::SQLSyntax& value) {
  SQLSyntaxValue result{TakeText(value.LeftTextDelimiter), TakeText(value.RightTextDelimiter), TakeText(value.LeftDateDelimiter), TakeText(value.RightDateDelimiter), TakeText(value.DateSeparator), TakeText(value.DateFormat), TakeText(value.LeftNumericDelimiter), TakeText(value.RightNumericDelimiter), TakeText(value.LeftBooleanDelimiter), TakeText(value.RightBooleanDelimiter), TakeText(value.LeftTableDelimiter), TakeText(value.RightTableDelimiter), TakeText(value.LeftFieldDelimiter), TakeText(value.RightFieldDelimiter), TakeText(value.LeftOuterJoin), TakeText(value.RightOuterJoin), TakeText(value.FullOuterJoin), TakeText(value.DropTableParameter), TakeText(value.CreateTableParameter)};
  return result;
}
// A SQLSyntax whose texts are freed at the end of its scope.
struct SQLSyntaxTexts {
  Text LeftTextDelimiter;
  Text RightTextDelimiter;
  Text LeftDateDelimiter;
  Text RightDateDelimiter;
  Text DateSeparator;
  Text DateFormat;
  Text LeftNumericDelimiter;
  Text RightNumericDelimiter;
  Text LeftBooleanDelimiter;
  Text RightBooleanDelimiter;
  Text LeftTableDelimiter;
  Text RightTableDelimiter;
  Text LeftFieldDelimiter;
  Text RightFieldDelimiter;
  Text LeftOuterJoin;
  Text RightOuterJoin;
  Text FullOuterJoin;
  Text DropTableParameter;
  Text CreateTableParameter;
  ::SQLSyntax value;
  explicit SQLSyntaxTexts(const SQLSyntaxValue& from)
      : LeftTextDelimiter(from.LeftTextDelimiter), RightTextDelimiter(from.RightTextDelimiter), LeftDateDelimiter(from.LeftDateDelimiter), RightDateDelimiter(from.RightDateDelimiter), DateSeparator(from.DateSeparator), DateFormat(from.DateFormat), LeftNumericDelimiter(from.LeftNumericDelimiter), RightNumericDelimiter(from.RightNumericDelimiter), LeftBooleanDelimiter(from.LeftBooleanDelimiter), RightBooleanDelimiter(from.RightBooleanDelimiter), LeftTableDelimiter(from.LeftTableDelimiter), RightTableDelimiter(from.RightTableDelimiter), LeftFieldDelimiter(from.LeftFieldDelimiter), RightFieldDelimiter(from.RightFieldDelimiter), LeftOuterJoin(from.LeftOuterJoin), RightOuterJoin(from.RightOuterJoin), FullOuterJoin(from.FullOuterJoin), DropTableParameter(from.DropTableParameter), CreateTableParameter(from.CreateTableParameter),
        value{LeftTextDelimiter.get(), RightTextDelimiter.get(), LeftDateDelimiter.get(), RightDateDelimiter.get(), DateSeparator.get(), DateFormat.get(), LeftNumericDelimiter.get(), RightNumericDelimiter.get(), LeftBooleanDelimiter.get(), RightBooleanDelimiter.get(), LeftTableDelimiter.get(), RightTableDelimiter.get(), LeftFieldDelimiter.get(), RightFieldDelimiter.get(), LeftOuterJoin.get(), RightOuterJoin.get(), FullOuterJoin.get(), DropTableParameter.get(), CreateTableParameter.get()} {}
};
}  // namespace detail

class ConnectionList;
class Connection;
class UserList;
class User;
class ApplicationData;
class ModelList;
class Model;
class TableList;
class Table;
class FieldList;
class Field;
class DistributedDirectoryList;
class DistributedDirectory;
class FieldBI;
class JoinList;
class Join;
class FilterList;
class FilterGeneral;
class FilterGroup;
class Filter;
class AuthorizedModelList;
class AuthorizedModel;
class TextModel;
class ExcelModel;
class TextList;
class ProjectList;
class Project;
class ApplicationBuilder;
class ProjectBuilder;
class Report;
class FieldReport;
class FieldReportList;
class CellFormat;
class Cell;
class CellArray;
class BreakingCellArray;
class FieldBIList;
class ApplicationMessenger;
class ProjectMessenger;
class Diffusion;
class DiffusionList;
class ConsoModel;
class Query;
class QueryList;
class VirtualLink;
class VirtualLinkList;
class FilterReport;
class ApplicationIntake;
class PreferenceData;
class PreferenceBuilder;
class ApplicationWeb;
class Reporting;
class Page;
class Merge;
class ProjectWeb;
class ReportList;
class MergeList;
class PageList;
class ReportingList;
class Alert;
class Record_;
class RecordList;
class Language;
class LanguageList;
class I18nEntity;
class FieldConso;
class Size;
class SizeList;
class TransfoWizard;
class IfThen;
class IfThenList;
class ETL;

class ConnectionList : public Object {
 public:
  using Object::Object;
  ::IConnectionList* self() const { return reinterpret_cast<::IConnectionList*>(FPointer); }
  Connection get_ByName(std::string_view name) const;
  Connection get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  void SaveModelList() const;
  Connection AddNew(std::string_view name, bool IsFileConnection) const;
  Model get_ModelByFullName(std::string_view fullName) const;
  Connection AddNewAndEditProperties() const;
};

class Connection : public Object {
 public:
  using Object::Object;
  ::IConnection* self() const { return reinterpret_cast<::IConnection*>(FPointer); }
  ModelList get_ModelList() const;
  bool get_IsFileConnection() const;
  bool get_IsDW() const;
  void Delete() const;
  Model AddModel(std::string_view name, ::ModelType ModelType) const;
  std::string get_Database() const;
  void put_Database(std::string_view value) const;
  TextList get_TableNameList() const;
  void Save() const;
  TextList get_VariableList() const;
  bool get_IsSucceeded(std::string& Message) const;
  std::string get_HostName() const;
  void put_HostName(std::string_view value) const;
  std::string get_User_Name() const;
  void put_User_Name(std::string_view value) const;
  void put_Password(std::string_view value) const;
  ::DriverType get_Driver() const;
  void put_Driver(::DriverType value) const;
  std::string get_Params() const;
  void put_Params(std::string_view value) const;
  SQLSyntaxValue get_SQLSyntax() const;
  void put_SQLSyntax(const SQLSyntaxValue& value) const;
  void InitializeDefaultSQLSyntax() const;
  void InitializeDefaultParams() const;
  bool get_IsFieldWithAlias() const;
  void put_IsFieldWithAlias(bool value) const;
  std::string get_Description() const;
  void put_Description(std::string_view value) const;
  void UpdateTableNameList() const;
  std::string get_name() const;
  void put_name(std::string_view value) const;
  Model AddModelDW(std::string_view name, std::string_view folder, ::ModelType ModelType) const;
  bool get_IsNewComponentUniDAC() const;
  void put_IsNewComponentUniDAC(bool value) const;
  void EditProperties() const;
  std::string get_CreateTableParameter() const;
  void put_CreateTableParameter(std::string_view value) const;
  std::string get_DateFormat() const;
  void put_DateFormat(std::string_view value) const;
  std::string get_DateSeparator() const;
  void put_DateSeparator(std::string_view value) const;
  std::string get_DropTableParameter() const;
  void put_DropTableParameter(std::string_view value) const;
  std::string get_FullOuterJoin() const;
  void put_FullOuterJoin(std::string_view value) const;
  std::string get_LeftBooleanDelimiter() const;
  void put_LeftBooleanDelimiter(std::string_view value) const;
  std::string get_LeftDateDelimiter() const;
  void put_LeftDateDelimiter(std::string_view value) const;
  std::string get_LeftFieldDelimiter() const;
  void put_LeftFieldDelimiter(std::string_view value) const;
  std::string get_LeftNumericDelimiter() const;
  void put_LeftNumericDelimiter(std::string_view value) const;
  std::string get_LeftOuterJoin() const;
  void put_LeftOuterJoin(std::string_view value) const;
  std::string get_LeftTableDelimiter() const;
  void put_LeftTableDelimiter(std::string_view value) const;
  std::string get_LeftTextDelimiter() const;
  void put_LeftTextDelimiter(std::string_view value) const;
  std::string get_RightBooleanDelimiter() const;
  void put_RightBooleanDelimiter(std::string_view value) const;
  std::string get_RightDateDelimiter() const;
  void put_RightDateDelimiter(std::string_view value) const;
  std::string get_RightNumericDelimiter() const;
  void put_RightNumericDelimiter(std::string_view value) const;
  std::string get_RightTableDelimiter() const;
  void put_RightTableDelimiter(std::string_view value) const;
  std::string get_RightTextDelimiter() const;
  void put_RightTextDelimiter(std::string_view value) const;
  std::string get_RightFieldDelimiter() const;
  void put_RightFieldDelimiter(std::string_view value) const;
  std::string get_RightOuterJoin() const;
  void put_RightOuterJoin(std::string_view value) const;
  std::string Test() const;
};

class UserList : public Object {
 public:
  using Object::Object;
  ::IUserList* self() const { return reinterpret_cast<::IUserList*>(FPointer); }
  User get_ByName(std::string_view name) const;
  User get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  void Save() const;
  void AddNew(std::string_view name, const User& supervisor, std::string_view Password, std::string_view email) const;
  User get_Admin() const;
  bool IsPasswordValid(const User& User, std::string_view Password) const;
};

class User : public Object {
 public:
  using Object::Object;
  ::IUser* self() const { return reinterpret_cast<::IUser*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  std::string get_email() const;
  void put_email(std::string_view value) const;
  void put_Password(std::string_view value) const;
  void Delete() const;
  User get_ancestor() const;
  bool get_IsGroup() const;
  void put_IsGroup(bool value) const;
  bool get_IsAdmin() const;
  AuthorizedModelList get_AuthorizedModelList() const;
  FilterGroup get_FilterGroupWhere() const;
  FilterGroup get_FilterGroupHaving() const;
  void ExcludeModel(const Model& Model) const;
  void AddModel(const Model& Model, const DistributedDirectory& DistributedDirectory) const;
  bool get_IsBuilderAuthorized() const;
  void put_IsBuilderAuthorized(bool value) const;
  bool get_IsViewerAuthorized() const;
  void put_IsViewerAuthorized(bool value) const;
  bool get_IsMessengerAuthorized() const;
  void put_IsMessengerAuthorized(bool value) const;
  bool get_IsModelManagementAuthorized() const;
  void put_IsModelManagementAuthorized(bool value) const;
  bool get_IsUserManagementAuthorized() const;
  void put_IsUserManagementAuthorized(bool value) const;
  bool get_IsPasswordRulesAuthorized() const;
  void put_IsPasswordRulesAuthorized(bool value) const;
  bool get_IsDataAuthorized() const;
  void put_IsDataAuthorized(bool value) const;
  bool CheckPassword(std::string_view Password) const;
  Language get_DefaultLanguage() const;
  void put_DefaultLanguage(const Language& value) const;
  bool get_IsPageAuthorized() const;
  void put_IsPageAuthorized(bool value) const;
  bool get_IsCenterAuthorized() const;
  void put_IsCenterAuthorized(bool value) const;
  bool get_IsFromActiveDirectory() const;
  void put_IsFromActiveDirectory(bool value) const;
  TextList get_Attributs() const;
  std::string get_AdminGuid() const;
  bool get_IsViewerAnalysisAuthorized() const;
  void put_IsViewerAnalysisAuthorized(bool value) const;
};

class ApplicationData : public Object {
 public:
  using Object::Object;
  ::IApplicationData* self() const { return reinterpret_cast<::IApplicationData*>(FPointer); }
  std::string get_Version() const;
  std::string get_Syntax(std::string_view word, int32_t max) const;
  ProjectList get_ProjectList() const;
  Project get_CurrentProject() const;
  void put_CurrentProject(const Project& value) const;
  std::string get_Publisher() const;
  PreferenceData get_Preference() const;
};

class ModelList : public Object {
 public:
  using Object::Object;
  ::IModelList* self() const { return reinterpret_cast<::IModelList*>(FPointer); }
  int32_t get_Count() const;
  Model get_ByIndex(int32_t index) const;
  Model get_ByName(std::string_view name) const;
};

class Model : public Object {
 public:
  using Object::Object;
  ::IModel* self() const { return reinterpret_cast<::IModel*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  TableList get_TableList() const;
  std::string get_fullName() const;
  void Delete() const;
  JoinList get_JoinList() const;
  FilterGroup get_FilterGroupWhere() const;
  FilterGroup get_FilterGroupHaving() const;
  FieldBIList get_FieldList() const;
  std::string get_Description() const;
  void put_Description(std::string_view value) const;
  bool get_IsLoading() const;
  void put_IsLoading(bool value) const;
  bool get_IsCountLine() const;
  void put_IsCountLine(bool value) const;
  ::FrequencyType get_UpdateFrequency() const;
  void put_UpdateFrequency(::FrequencyType value) const;
  ::DATE get_UpdateDate() const;
  void put_UpdateDate(::DATE value) const;
  ::InsertionType get_InsertionType() const;
  void put_InsertionType(::InsertionType value) const;
  bool get_IsTimeOut() const;
  void put_IsTimeOut(bool value) const;
  ::DATE get_TimeOut() const;
  void put_TimeOut(::DATE value) const;
  bool get_IsSQLTableAutomaticallyNamed() const;
  void put_IsSQLTableAutomaticallyNamed(bool value) const;
  std::string get_SQLTableName() const;
  void put_SQLTableName(std::string_view value) const;
  bool get_IsAutomaticSQLText() const;
  void put_IsAutomaticSQLText(bool value) const;
  std::string get_SQLText() const;
  void put_SQLText(std::string_view value) const;
  FieldBI AddTransformedField(std::string_view name, ::FieldType aFieldType, int32_t Size, std::string_view FormulaText, bool IsCalculatedByDB) const;
  Table AddTable(std::string_view tableName, std::string_view alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) const;
  Join AddJoin(const Field& Field1, const Field& Field2, ::JoinType type, ::OperatorType joinOperator) const;
  FieldBI AddGroupField(std::string_view name, const FieldBI& parentGroup) const;
  FieldBI AddFieldBI(const Field& SourceField, const FieldBI& parentGroup) const;
  bool get_IsExcelModel() const;
  bool get_IsTextModel() const;
  bool get_IsConsoModel() const;
  ExcelModel get_AsExcelModel() const;
  TextModel get_AsTextModel() const;
  ConsoModel get_AsConsoModel() const;
  ::ModelType get_type() const;
  std::string get_folder() const;
  Model get_AsModel() const;
  bool get_IsModified() const;
  QueryList get_QueryList() const;
  Query AddQuery(std::string_view name) const;
  VirtualLinkList get_VirtualLinkList() const;
  VirtualLink AddVirtualLink(const Field& Field1, const Field& Field2) const;
  Model DuplicateTo(const Connection& Connection, std::string_view folder) const;
  bool MoveTo(const Connection& Connection, std::string_view folder) const;
  Connection get_SourceConnection() const;
  bool get_DeleteLinesIsAutomaticSQLText() const;
  void put_DeleteLinesIsAutomaticSQLText(bool value) const;
  std::string get_DeleteLinesSQLText() const;
  void put_DeleteLinesSQLText(std::string_view value) const;
  FieldBI get_DeleteLinesField() const;
  void put_DeleteLinesField(const FieldBI& value) const;
  ::OperatorType get_DeleteLinesOperator() const;
  void put_DeleteLinesOperator(::OperatorType value) const;
  TextList get_DeleteLinesValue1() const;
  std::string get_DeleteLinesValue2() const;
  void put_DeleteLinesValue2(std::string_view value) const;
  std::string get_Translation(std::string_view id) const;
  void put_Translation(std::string_view id, std::string_view value) const;
  std::string get_DestinationPath() const;
  void put_DestinationPath(std::string_view value) const;
  bool get_IsCSVWithLabel() const;
  void put_IsCSVWithLabel(bool value) const;
  bool get_IsIncludeSourceModel() const;
  void put_IsIncludeSourceModel(bool value) const;
  int32_t get_CountMultipleRaws() const;
  void put_CountMultipleRaws(int32_t value) const;
  ::InsertionDestinationType get_InsertionDestination() const;
  void put_InsertionDestination(::InsertionDestinationType value) const;
  FieldBI get_KeyInsertUpdate() const;
  void put_KeyInsertUpdate(const FieldBI& value) const;
};

class TableList : public Object {
 public:
  using Object::Object;
  ::ITableList* self() const { return reinterpret_cast<::ITableList*>(FPointer); }
  int32_t get_Count() const;
  Table get_ByIndex(int32_t index) const;
  Table get_ByName(std::string_view alias) const;
  Table get_ByAlias(std::string_view name) const;
};

class Table : public Object {
 public:
  using Object::Object;
  ::ITable* self() const { return reinterpret_cast<::ITable*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  void Delete() const;
  std::string get_alias() const;
  void put_alias(std::string_view value) const;
  FieldList get_FieldList() const;
  int32_t get_Left() const;
  void put_Left(int32_t value) const;
  int32_t get_Top() const;
  void put_Top(int32_t value) const;
  int32_t get_Width() const;
  void put_Width(int32_t value) const;
  int32_t get_Height() const;
  void put_Height(int32_t value) const;
  void ChangeSource(std::string_view newName, const Model& newSourceModel) const;
  std::string get_SQLName() const;
  Field AddField(std::string_view name, ::FieldType type, int32_t Size) const;
  Model get_SourceModel() const;
  std::string get_SQLAlias() const;
  void RefreshFieldList(bool isDeleteOldUsedFields) const;
};

class FieldList : public Object {
 public:
  using Object::Object;
  ::IFieldList* self() const { return reinterpret_cast<::IFieldList*>(FPointer); }
  int32_t get_Count() const;
  Field get_ByIndex(int32_t index) const;
  Field get_ByName(std::string_view name) const;
  Field get_BySQLName(std::string_view SQLName) const;
};

class Field : public Object {
 public:
  using Object::Object;
  ::IField* self() const { return reinterpret_cast<::IField*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  ::FieldType get_FieldType() const;
  void put_FieldType(::FieldType value) const;
  int32_t get_Size() const;
  void put_Size(int32_t value) const;
  std::string get_SQLName() const;
  void put_SQLName(std::string_view value) const;
  Table get_SourceTable() const;
  TextList get_ValueList() const;
  bool RefreshValueList(std::string& errorMessage) const;
  void Delete() const;
  Model get_SourceModel() const;
  std::string get_AliasSQL() const;
  bool get_IsFieldConso() const;
  FieldConso get_AsFieldConso() const;
};

class DistributedDirectoryList : public Object {
 public:
  using Object::Object;
  ::IDistributedDirectoryList* self() const { return reinterpret_cast<::IDistributedDirectoryList*>(FPointer); }
  int32_t get_Count() const;
  DistributedDirectory get_ByName(std::string_view name) const;
  DistributedDirectory get_ByIndex(int32_t index) const;
  DistributedDirectory AddNew(std::string_view name) const;
  void Save() const;
};

class DistributedDirectory : public Object {
 public:
  using Object::Object;
  ::IDistributedDirectory* self() const { return reinterpret_cast<::IDistributedDirectory*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  ModelList get_ModelList() const;
  void AddModel(const Model& Model) const;
  void RemoveModel(const Model& Model) const;
  int32_t get_CountModel() const;
  void Delete() const;
  std::string get_Translation(std::string_view id) const;
  void put_Translation(std::string_view id, std::string_view value) const;
};

class FieldBI : public Field {
 public:
  using Field::Field;
  ::IFieldBI* self() const { return reinterpret_cast<::IFieldBI*>(FPointer); }
  std::string get_Formula() const;
  void put_Formula(std::string_view value) const;
  ::AggregationType get_Aggregation() const;
  void put_Aggregation(::AggregationType value) const;
  ::SortType get_Sort() const;
  void put_Sort(::SortType value) const;
  bool get_IsIndex() const;
  void put_IsIndex(bool value) const;
  bool get_IsVisible() const;
  void put_IsVisible(bool value) const;
  bool get_IsSQLNameCustomized() const;
  void put_IsSQLNameCustomized(bool value) const;
  FieldBI get_parentGroup() const;
  void put_parentGroup(const FieldBI& value) const;
  bool get_IsCalculatedByDB() const;
  void put_IsCalculatedByDB(bool value) const;
  ::QualificationType get_Qualification() const;
  void put_Qualification(::QualificationType value) const;
  bool get_IsGroup() const;
  Field get_AsField() const;
  std::string get_Description() const;
  void put_Description(std::string_view value) const;
  Field get_SourceField() const;
  FieldList GetSourceFieldList() const;
  ::FormulaAggregationType get_FormulaAggregation() const;
  void put_FormulaAggregation(::FormulaAggregationType value) const;
  bool get_IsTotalCalculatedFromFormula() const;
  void put_IsTotalCalculatedFromFormula(bool value) const;
  std::string get_NumberFormat() const;
  void put_NumberFormat(std::string_view value) const;
  std::string get_DisplayFormat() const;
  void put_DisplayFormat(std::string_view value) const;
  std::string get_Translation(std::string_view id) const;
  void put_Translation(std::string_view id, std::string_view value) const;
  bool get_IsPrimaryKey() const;
  void put_IsPrimaryKey(bool value) const;
};

class JoinList : public Object {
 public:
  using Object::Object;
  ::IJoinList* self() const { return reinterpret_cast<::IJoinList*>(FPointer); }
  int32_t get_Count() const;
  Join get_ByIndex(int32_t index) const;
};

class Join : public Object {
 public:
  using Object::Object;
  ::IJoin* self() const { return reinterpret_cast<::IJoin*>(FPointer); }
  Table get_Table1() const;
  Table get_Table2() const;
  Field get_Field1() const;
  void put_Field1(const Field& value) const;
  Field get_Field2() const;
  void put_Field2(const Field& value) const;
  ::JoinType get_Type_() const;
  void put_Type_(::JoinType value) const;
  ::OperatorType get_joinOperator() const;
  void put_joinOperator(::OperatorType value) const;
  std::string get_SQLText() const;
  void put_SQLText(std::string_view value) const;
  bool get_IsDynamicSQLText() const;
  void put_IsDynamicSQLText(bool value) const;
  void Delete() const;
  int32_t get_Color() const;
  void put_Color(int32_t value) const;
};

class FilterList : public Object {
 public:
  using Object::Object;
  ::IFilterList* self() const { return reinterpret_cast<::IFilterList*>(FPointer); }
  int32_t get_Count() const;
  FilterGeneral get_ByIndex(int32_t index) const;
};

class FilterGeneral : public Object {
 public:
  using Object::Object;
  ::IFilterGeneral* self() const { return reinterpret_cast<::IFilterGeneral*>(FPointer); }
  bool get_IsNot() const;
  void put_IsNot(bool value) const;
  void Delete() const;
  bool get_IsGroup() const;
  Filter get_AsFilter() const;
  bool get_IsFilter() const;
  FilterGroup get_AsGroup() const;
  bool get_IsFilterReport() const;
  FilterReport get_AsFilterReport() const;
};

class FilterGroup : public FilterGeneral {
 public:
  using FilterGeneral::FilterGeneral;
  ::IFilterGroup* self() const { return reinterpret_cast<::IFilterGroup*>(FPointer); }
  ::LogicalOperatorType get_LogicalOperator() const;
  void put_LogicalOperator(::LogicalOperatorType value) const;
  FilterList get_FilterList() const;
  FilterGroup AddGroup() const;
  Filter AddFilter() const;
};

class Filter : public FilterGeneral {
 public:
  using FilterGeneral::FilterGeneral;
  ::IFilter* self() const { return reinterpret_cast<::IFilter*>(FPointer); }
  ::OperatorType get_FilterOperator() const;
  void put_FilterOperator(::OperatorType value) const;
  Field get_Field() const;
  void put_Field(const Field& value) const;
  std::string get_Value2() const;
  void put_Value2(std::string_view value) const;
  bool get_IsActive() const;
  void put_IsActive(bool value) const;
  TextList get_Value1() const;
  std::string get_SQLText() const;
  void put_SQLText(std::string_view value) const;
  bool get_IsAutomaticSQLText() const;
  void put_IsAutomaticSQLText(bool value) const;
  Model get_SourceModel() const;
  ::FilterType get_type() const;
  void put_type(::FilterType value) const;
  Field get_TargetField1() const;
  void put_TargetField1(const Field& value) const;
  Field get_TargetField2() const;
  void put_TargetField2(const Field& value) const;
  bool get_IsAlwaysApplied() const;
  void put_IsAlwaysApplied(bool value) const;
  std::string get_DisplayText() const;
  TextList get_Attribute1() const;
  std::string get_Attribute2() const;
  void put_Attribute2(std::string_view value) const;
};

class AuthorizedModelList : public Object {
 public:
  using Object::Object;
  ::IAuthorizedModelList* self() const { return reinterpret_cast<::IAuthorizedModelList*>(FPointer); }
  int32_t get_Count() const;
  AuthorizedModel get_ByIndex(int32_t index) const;
};

class AuthorizedModel : public Object {
 public:
  using Object::Object;
  ::IAuthorizedModel* self() const { return reinterpret_cast<::IAuthorizedModel*>(FPointer); }
  void Delete() const;
  DistributedDirectory get_DistributedDirectory() const;
  void put_DistributedDirectory(const DistributedDirectory& value) const;
  Model get_Model() const;
  void put_Model(const Model& value) const;
  FieldList get_ExcludedFieldList() const;
  void ExcludeField(const FieldBI& Field) const;
  void IncludeField(const FieldBI& Field) const;
};

class TextModel : public Model {
 public:
  using Model::Model;
  ::ITextModel* self() const { return reinterpret_cast<::ITextModel*>(FPointer); }
  std::string get_SourceFile() const;
  void put_SourceFile(std::string_view value) const;
  std::string get_FullSourceFile() const;
  std::string get_Separator() const;
  void put_Separator(std::string_view value) const;
  int32_t get_FirstLine() const;
  void put_FirstLine(int32_t value) const;
  int32_t get_LabelLineNumber() const;
  void put_LabelLineNumber(int32_t value) const;
  bool get_IsAutomaticFieldUpdate() const;
  void put_IsAutomaticFieldUpdate(bool value) const;
  Table CreateTable() const;
};

class ExcelModel : public Model {
 public:
  using Model::Model;
  ::IExcelModel* self() const { return reinterpret_cast<::IExcelModel*>(FPointer); }
  std::string get_SourceFile() const;
  void put_SourceFile(std::string_view value) const;
  std::string get_FullSourceFile() const;
  int32_t get_SheetNumber() const;
  void put_SheetNumber(int32_t value) const;
  std::string get_SheetName() const;
  void put_SheetName(std::string_view value) const;
  bool get_IsChoiceByNumber() const;
  void put_IsChoiceByNumber(bool value) const;
  int32_t get_FirstLine() const;
  void put_FirstLine(int32_t value) const;
  int32_t get_LabelLineNumber() const;
  void put_LabelLineNumber(int32_t value) const;
  bool get_IsAutomaticFieldUpdate() const;
  void put_IsAutomaticFieldUpdate(bool value) const;
  Table CreateTable() const;
};

class TextList : public Object {
 public:
  using Object::Object;
  ::ITextList* self() const { return reinterpret_cast<::ITextList*>(FPointer); }
  void Add(std::string_view Value) const;
  std::string get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  void Delete(int32_t index) const;
  bool get_Has(std::string_view Value) const;
  std::string get_Value(std::string_view Key) const;
  void put_Value(std::string_view Key, std::string_view value) const;
  void Clear() const;
  void SetValue(std::string_view Key, std::string_view Value) const;
};

class ProjectList : public Object {
 public:
  using Object::Object;
  ::IProjectList* self() const { return reinterpret_cast<::IProjectList*>(FPointer); }
  int32_t get_Count() const;
  Project get_ByIndex(int32_t index) const;
  Project get_ByName(std::string_view name) const;
  Project AddNew() const;
  void Save() const;
};

class Project : public Object {
 public:
  using Object::Object;
  ::IProject* self() const { return reinterpret_cast<::IProject*>(FPointer); }
  void Load(bool WithSplash) const;
  std::string get_name() const;
  void put_name(std::string_view value) const;
  ConnectionList get_ConnectionList() const;
  Connection get_DW() const;
  UserList get_UserList() const;
  DistributedDirectoryList get_DistributedDirectoryList() const;
  std::string get_KernfoldPath() const;
  void put_KernfoldPath(std::string_view value) const;
  void Delete() const;
  std::string get_NameAndKernfoldPath() const;
  bool get_IsProjectMessenger() const;
  ProjectMessenger get_AsProjectMessenger() const;
  bool get_IsProjectBuilder() const;
  ProjectBuilder get_AsProjectBuilder() const;
  bool get_IsETL() const;
  void put_IsETL(bool value) const;
  bool LoadUserList() const;
  bool get_IsProjectWeb() const;
  ProjectWeb get_AsProjectWeb() const;
  LanguageList get_LanguageList() const;
  void SaveLanguageList() const;
  I18nEntity get_I18nEntity(::I18nType i18n) const;
  TextList get_Attributs() const;
  void SaveProperties() const;
};

class ApplicationBuilder : public Object {
 public:
  using Object::Object;
  ::IApplicationBuilder* self() const { return reinterpret_cast<::IApplicationBuilder*>(FPointer); }
  std::string get_Version() const;
  ProjectList get_ProjectList() const;
  bool get_IsUsesExcel() const;
  void put_IsUsesExcel(bool value) const;
  ProjectBuilder get_CurrentProject() const;
  void put_CurrentProject(const ProjectBuilder& value) const;
  std::string get_Publisher() const;
  PreferenceBuilder get_Preference() const;
  bool get_IsExcelVisible() const;
  void put_IsExcelVisible(bool value) const;
};

class ProjectBuilder : public Project {
 public:
  using Project::Project;
  ::IProjectBuilder* self() const { return reinterpret_cast<::IProjectBuilder*>(FPointer); }
  Report get_Report() const;
  void LoadWithUser(bool WithSplash, const User& User) const;
};

class Report : public Object {
 public:
  using Object::Object;
  ::IReport* self() const { return reinterpret_cast<::IReport*>(FPointer); }
  DistributedDirectory get_DistributedDirectory() const;
  void put_DistributedDirectory(const DistributedDirectory& value) const;
  Model get_Model() const;
  void put_Model(const Model& value) const;
  ::ReportType get_Type_() const;
  void put_Type_(::ReportType value) const;
  FilterGroup get_FilterGroupWhere() const;
  FilterGroup get_FilterGroupHaving() const;
  ::AlignmentType get_IndicatorAlignment() const;
  void put_IndicatorAlignment(::AlignmentType value) const;
  ::AlignmentType get_CellAlignment() const;
  void put_CellAlignment(::AlignmentType value) const;
  ::VARIANT get_IsRowLabels() const;
  void put_IsRowLabels(const VARIANT& value) const;
  bool get_IsColumnLabels() const;
  void put_IsColumnLabels(bool value) const;
  bool get_IsIndicatorLabels() const;
  void put_IsIndicatorLabels(bool value) const;
  bool get_IsListingLabels() const;
  void put_IsListingLabels(bool value) const;
  bool get_IsAutomaticFilter() const;
  void put_IsAutomaticFilter(bool value) const;
  bool get_IsZebraFormat() const;
  void put_IsZebraFormat(bool value) const;
  bool get_IsRunWithChart() const;
  void put_IsRunWithChart(bool value) const;
  bool get_IsWithoutdrawTotals() const;
  void put_IsWithoutdrawTotals(bool value) const;
  bool get_IsTimestamp() const;
  void put_IsTimestamp(bool value) const;
  bool get_IsResizeColumns() const;
  void put_IsResizeColumns(bool value) const;
  bool get_IsMergeCells() const;
  void put_IsMergeCells(bool value) const;
  bool get_IsDrillUpRows() const;
  void put_IsDrillUpRows(bool value) const;
  bool get_IsDrillUpColumns() const;
  void put_IsDrillUpColumns(bool value) const;
  bool get_IsDistinct() const;
  void put_IsDistinct(bool value) const;
  bool get_IsAssignFormat() const;
  void put_IsAssignFormat(bool value) const;
  bool get_IsAssignDisplayFormat() const;
  void put_IsAssignDisplayFormat(bool value) const;
  std::string get_ChartTitle() const;
  void put_ChartTitle(std::string_view value) const;
  bool get_IsAreaOnEachField() const;
  void put_IsAreaOnEachField(bool value) const;
  bool get_IsAreaWholeListing() const;
  void put_IsAreaWholeListing(bool value) const;
  std::string get_AreaName() const;
  void put_AreaName(std::string_view value) const;
  bool get_IsHypertextLinks() const;
  void put_IsHypertextLinks(bool value) const;
  bool get_IsDisplayAllValue() const;
  void put_IsDisplayAllValue(bool value) const;
  bool get_IsAutomaticDisplayFilterValues() const;
  void put_IsAutomaticDisplayFilterValues(bool value) const;
  bool get_IsEmptyReport() const;
  void put_IsEmptyReport(bool value) const;
  bool get_IsAddDeleteRows() const;
  void put_IsAddDeleteRows(bool value) const;
  bool get_IsAddDeleteColumns() const;
  void put_IsAddDeleteColumns(bool value) const;
  void LoadFromFile(std::string_view aFile) const;
  void SaveToFile(std::string_view aFile) const;
  FieldReportList get_RowFieldList() const;
  FieldReportList get_ColumnFieldList() const;
  FieldReportList get_IndicatorFieldList() const;
  FieldReportList get_ListingFieldList() const;
  FieldReportList get_CellFieldList() const;
  FieldReportList get_BreakingFieldList() const;
  FieldReport AddRowField(const FieldBI& SourceField) const;
  FieldReport AddColumnField(const FieldBI& SourceField) const;
  FieldReport AddIndicatorField(const FieldBI& SourceField) const;
  FieldReport AddListingField(const FieldBI& SourceField) const;
  FieldReport AddCellField(const FieldBI& SourceField) const;
  FieldReport AddBreakingField(const FieldBI& SourceField) const;
  bool get_HasReportSelected() const;
  void Load() const;
  void Execute(bool IsDisplayStandBy) const;
  CellFormat get_CellFormat(::CellDispositionType CellDisposition) const;
  BreakingCellArray CreateReport() const;
  ::ChartType get_ChartType() const;
  void put_ChartType(::ChartType value) const;
  ::ChartSubType get_ChartSubType() const;
  void put_ChartSubType(::ChartSubType value) const;
  bool get_IsChart3D() const;
  void put_IsChart3D(bool value) const;
  std::string get_SQLText() const;
  bool get_IsMaster() const;
  void put_IsMaster(bool value) const;
  bool get_IsDetail() const;
  void put_IsDetail(bool value) const;
  TextList get_DetailSheetList() const;
  void Connect() const;
  void Disconnect() const;
  bool get_IsConnected() const;
  std::string get_DefaultConditionValue() const;
  void put_DefaultConditionValue(std::string_view value) const;
  int32_t get_RowPosition() const;
  void put_RowPosition(int32_t value) const;
  int32_t get_ColumnPosition() const;
  void put_ColumnPosition(int32_t value) const;
  std::string get_name() const;
  TextList get_SelectedValues() const;
  FieldReportList get_ConditionFieldList() const;
  RecordList GetRecordList() const;
  void GetValueFromWorkbook() const;
  ::HorizontalAlignmentType get_HorizontalAlignement() const;
  void put_HorizontalAlignement(::HorizontalAlignmentType value) const;
  ::VerticalAlignmentType get_VerticalAlignement() const;
  void put_VerticalAlignement(::VerticalAlignmentType value) const;
  std::string get_Title() const;
  void put_Title(std::string_view value) const;
  ::BreakingFilterDispositionType get_BreakingFilterDisposition() const;
  void put_BreakingFilterDisposition(::BreakingFilterDispositionType value) const;
  CellArray GetFilterBreakingAlertTab(const CellArray& Tab) const;
  bool get_IsDetailOf(const Report& master) const;
  void ZoomMasterDetail(const Record_& record) const;
  Record_ NewRecord(std::string_view commaText) const;
  std::string get_LoadError() const;
  bool get_IsAnimatedChart() const;
  void put_IsAnimatedChart(bool value) const;
  bool get_IsDisplayValueChart() const;
  void put_IsDisplayValueChart(bool value) const;
  std::string get_LabelValueMin() const;
  void put_LabelValueMin(std::string_view value) const;
  std::string get_LabelValueMax() const;
  void put_LabelValueMax(std::string_view value) const;
  int32_t get_BackChartColor() const;
  void put_BackChartColor(int32_t value) const;
  std::string get_BackChartColorHTML() const;
  bool get_IsLegend() const;
  void put_IsLegend(bool value) const;
  ::LegendPositionType get_LegendPosition() const;
  void put_LegendPosition(::LegendPositionType value) const;
  bool get_IsDisplayAbscissaLabel() const;
  void put_IsDisplayAbscissaLabel(bool value) const;
  bool get_IsDisplayOrdinateLabel() const;
  void put_IsDisplayOrdinateLabel(bool value) const;
  int32_t get_CountDisplayAbscissaValue() const;
  void put_CountDisplayAbscissaValue(int32_t value) const;
  FieldReportList get_ThresholdColorFieldList() const;
  int32_t get_ChartWidth() const;
  void put_ChartWidth(int32_t value) const;
  int32_t get_ChartHeight() const;
  void put_ChartHeight(int32_t value) const;
  std::string get_DefaultDisplayValue() const;
  int32_t get_ListHeight() const;
  void put_ListHeight(int32_t value) const;
  bool get_IsTitleEmpty() const;
  bool get_IsDisplayLegendLabel() const;
  void put_IsDisplayLegendLabel(bool value) const;
  bool get_IsDisplayAll() const;
  void put_IsDisplayAll(bool value) const;
  std::string GetTimestamp() const;
  bool IsUseCondition(std::string_view nameCondition) const;
  int32_t get_Rank() const;
  std::string get_ValueMinOrdinate() const;
  void put_ValueMinOrdinate(std::string_view value) const;
  std::string get_ValueMaxOrdinate() const;
  void put_ValueMaxOrdinate(std::string_view value) const;
  bool get_IsWithTrend() const;
  void put_IsWithTrend(bool value) const;
  std::string get_TrendValue() const;
  void put_TrendValue(std::string_view value) const;
  std::string get_TrendLabel() const;
  void put_TrendLabel(std::string_view value) const;
  int32_t get_TrendColor() const;
  void put_TrendColor(int32_t value) const;
  std::string get_TrendColorHTML() const;
  void CreateReportAsync() const;
  bool get_IsCreateReportAsyncBusy() const;
  BreakingCellArray get_ResultCreateReportAsync() const;
  bool get_IsFieldAreaConditionVisible() const;
  void put_IsFieldAreaConditionVisible(bool value) const;
  bool get_IsDisplayUpdateButton() const;
  bool get_IsCreateReportAsyncError() const;
  std::string get_CreateReportAsyncErrorMessage() const;
  void GetRecordListAsync() const;
  bool get_IsGetRecordListAsyncBusy() const;
  bool get_IsGetRecordListAsyncError() const;
  std::string get_GetRecordListAsyncErrorMessage() const;
  RecordList get_ResultGetRecordListAsync() const;
  int32_t get_Margin() const;
  void put_Margin(int32_t value) const;
  bool get_IsMultiReport() const;
  ReportList get_SubReportList() const;
  bool get_IsResizeRows() const;
  void put_IsResizeRows(bool value) const;
};

class FieldReport : public FieldBI {
 public:
  using FieldBI::FieldBI;
  ::IFieldReport* self() const { return reinterpret_cast<::IFieldReport*>(FPointer); }
  bool get_IsChecked() const;
  void put_IsChecked(bool value) const;
  bool get_IsFixDisplayOccurrenceWithoutValue() const;
  void put_IsFixDisplayOccurrenceWithoutValue(bool value) const;
  bool get_IsCalculated() const;
  bool get_IsSymbol() const;
  void put_IsSymbol(bool value) const;
  bool get_IsDisplayBreaking() const;
  void put_IsDisplayBreaking(bool value) const;
  bool get_IsHideFirstElement() const;
  void put_IsHideFirstElement(bool value) const;
  bool get_IsCalculatedBySpreadsheet() const;
  void put_IsCalculatedBySpreadsheet(bool value) const;
  ::FieldReportFunctionType get_Function_() const;
  ::BreakingType get_Breaking() const;
  void put_Breaking(::BreakingType value) const;
  ::TotalPositionType get_TotalPosition() const;
  void put_TotalPosition(::TotalPositionType value) const;
  std::string get_Coefficient() const;
  void put_Coefficient(std::string_view value) const;
  CellFormat get_CellFormat() const;
  bool get_IsRanking() const;
  void put_IsRanking(bool value) const;
  FieldReport get_RankingIndicator() const;
  void put_RankingIndicator(const FieldReport& value) const;
  ::SortType get_RankingSort() const;
  void put_RankingSort(::SortType value) const;
  ::RankingType get_RankingType() const;
  void put_RankingType(::RankingType value) const;
  std::string get_RankingValue() const;
  void put_RankingValue(std::string_view value) const;
  bool get_IsRankingOtherGroup() const;
  void put_IsRankingOtherGroup(bool value) const;
  std::string get_RankingOtherGroupLabel() const;
  void put_RankingOtherGroupLabel(std::string_view value) const;
  Alert get_Alert1() const;
  Alert get_Alert2() const;
  Alert get_Alert3() const;
  bool get_IsAlertActive() const;
  bool get_IsAlertOnTotal() const;
  void put_IsAlertOnTotal(bool value) const;
  bool get_IsFormatOnTotal() const;
  void put_IsFormatOnTotal(bool value) const;
  int32_t get_ThresholdColor() const;
  void put_ThresholdColor(int32_t value) const;
  std::string get_ThresholdColorHTML() const;
  bool get_IsDrillUpDown() const;
  void put_IsDrillUpDown(bool value) const;
  std::string get_UniqueID() const;
  bool get_IsDisplayZero() const;
  void put_IsDisplayZero(bool value) const;
  bool get_IsCellFormatActive() const;
  bool get_IsAlert1Active() const;
  bool get_IsAlert2Active() const;
  bool get_IsAlert3Active() const;
  CellFormat get_FormatAlert1() const;
  CellFormat get_FormatAlert2() const;
  CellFormat get_FormatAlert3() const;
  int32_t get_Width() const;
  void put_Width(int32_t value) const;
  int32_t get_Height() const;
  void put_Height(int32_t value) const;
  TransfoWizard get_TransfoWizard() const;
};

class FieldReportList : public Object {
 public:
  using Object::Object;
  ::IFieldReportList* self() const { return reinterpret_cast<::IFieldReportList*>(FPointer); }
  int32_t get_Count() const;
  FieldReport get_ByIndex(int32_t index) const;
  FieldReport get_ByName(std::string_view name) const;
  FieldReport get_BySQLName(std::string_view SQLName) const;
  FieldReport get_ConditionByFonction(::FieldReportFunctionType fonction) const;
  int32_t get_CountCheckedVisible() const;
  FieldReport get_CheckedVisibleByIndex(int32_t index) const;
};

class CellFormat : public Object {
 public:
  using Object::Object;
  ::ICellFormat* self() const { return reinterpret_cast<::ICellFormat*>(FPointer); }
  bool get_IsActive() const;
  void put_IsActive(bool value) const;
  ::HorizontalAlignmentType get_HorizontalAlignment() const;
  void put_HorizontalAlignment(::HorizontalAlignmentType value) const;
  ::VerticalAlignmentType get_VerticalAlignment() const;
  void put_VerticalAlignment(::VerticalAlignmentType value) const;
  bool get_IsAutomaticNewLine() const;
  void put_IsAutomaticNewLine(bool value) const;
  ::OrientationType get_Orientation() const;
  void put_Orientation(::OrientationType value) const;
  int32_t get_Degrees() const;
  void put_Degrees(int32_t value) const;
  std::string get_FontName() const;
  void put_FontName(std::string_view value) const;
  bool get_IsItalic() const;
  void put_IsItalic(bool value) const;
  bool get_IsBold() const;
  void put_IsBold(bool value) const;
  bool get_IsUnderline() const;
  void put_IsUnderline(bool value) const;
  bool get_IsStrikeOut() const;
  void put_IsStrikeOut(bool value) const;
  int32_t get_FontSize() const;
  void put_FontSize(int32_t value) const;
  int32_t get_BackColor() const;
  void put_BackColor(int32_t value) const;
  std::string get_NatifFormat() const;
  void put_NatifFormat(std::string_view value) const;
  std::string get_LocalFormat() const;
  bool get_IsActiveBorder() const;
  void put_IsActiveBorder(bool value) const;
  ::BorderWeightType get_TopBorder() const;
  void put_TopBorder(::BorderWeightType value) const;
  ::BorderWeightType get_BottomBorder() const;
  void put_BottomBorder(::BorderWeightType value) const;
  ::BorderWeightType get_LeftBorder() const;
  void put_LeftBorder(::BorderWeightType value) const;
  ::BorderWeightType get_RightBorder() const;
  void put_RightBorder(::BorderWeightType value) const;
  ::BorderWeightType get_InnerVerticalBorder() const;
  void put_InnerVerticalBorder(::BorderWeightType value) const;
  ::BorderWeightType get_InnerHorizontalBorder() const;
  void put_InnerHorizontalBorder(::BorderWeightType value) const;
  int32_t get_FontColor() const;
  void put_FontColor(int32_t value) const;
  std::string get_BackColorHTML() const;
  std::string get_FontColorHTML() const;
  int32_t get_BorderColor() const;
  void put_BorderColor(int32_t value) const;
  std::string get_BorderColorHTML() const;
};

class Cell : public Object {
 public:
  using Object::Object;
  ::ICell* self() const { return reinterpret_cast<::ICell*>(FPointer); }
  std::string get_Value() const;
  ::CellDispositionType get_Disposition() const;
  std::string get_RecordValue(int32_t index) const;
  FieldReport get_Field() const;
  bool get_IsAlert1Enabled() const;
  bool get_IsAlert2Enabled() const;
  bool get_IsAlert3Enabled() const;
  Record_ get_record() const;
  std::string get_FieldUniqueID() const;
};

class CellArray : public Object {
 public:
  using Object::Object;
  ::ICellArray* self() const { return reinterpret_cast<::ICellArray*>(FPointer); }
  Cell get_Cell(int32_t Row, int32_t Column) const;
  int32_t get_CountRow() const;
  int32_t get_CountColumn() const;
  int32_t get_CountBreaking() const;
  std::string get_BreakingValue(int32_t index) const;
  MergeList get_MergeList() const;
  bool get_IsCellNull(int32_t Row, int32_t Column) const;
  ::CellDispositionType get_CellDisposition(int32_t Row, int32_t Column) const;
  Record_ get_CellRecord(int32_t Row, int32_t Column) const;
  std::string get_CellValue(int32_t Row, int32_t Column) const;
  std::string get_CellFieldUniqueID(int32_t Row, int32_t Column) const;
  bool get_IsCellAlert1Enabled(int32_t Row, int32_t Column) const;
  bool get_IsCellAlert2Enabled(int32_t Row, int32_t Column) const;
  bool get_IsCellAlert3Enabled(int32_t Row, int32_t Column) const;
  bool get_IsCellRecordNull(int32_t Row, int32_t Column) const;
  std::string get_CellRecordValue(int32_t Row, int32_t Column, int32_t IndexValue) const;
  int32_t get_CellRecordCountValue(int32_t Row, int32_t Column) const;
};

class BreakingCellArray : public Object {
 public:
  using Object::Object;
  ::IBreakingCellArray* self() const { return reinterpret_cast<::IBreakingCellArray*>(FPointer); }
  int32_t get_CountBreaking() const;
  CellArray get_CellArray(int32_t index) const;
};

class FieldBIList : public Object {
 public:
  using Object::Object;
  ::IFieldBIList* self() const { return reinterpret_cast<::IFieldBIList*>(FPointer); }
  int32_t get_Count() const;
  FieldBI get_ByIndex(int32_t index) const;
  FieldBI get_ByName(std::string_view name, bool ExcludeGroup) const;
  FieldBI get_BySQLName(std::string_view SQLName) const;
};

class ApplicationMessenger : public Object {
 public:
  using Object::Object;
  ::IApplicationMessenger* self() const { return reinterpret_cast<::IApplicationMessenger*>(FPointer); }
  std::string get_Version() const;
  ProjectList get_ProjectList() const;
  ProjectMessenger get_CurrentProject() const;
  void put_CurrentProject(const ProjectMessenger& value) const;
  std::string get_Publisher() const;
};

class ProjectMessenger : public Project {
 public:
  using Project::Project;
  ::IProjectMessenger* self() const { return reinterpret_cast<::IProjectMessenger*>(FPointer); }
  DiffusionList get_DiffusionList() const;
  std::string get_Sender() const;
  void put_Sender(std::string_view value) const;
  std::string get_SMTPServer() const;
  void put_SMTPServer(std::string_view value) const;
  void put_SMTPPassword(std::string_view value) const;
  bool get_IsNeedAuthenticated() const;
  void put_IsNeedAuthenticated(bool value) const;
  void SaveOptions() const;
  bool IsSMTPConnectionSucceded(std::string& Message) const;
  std::string get_SMTPUser() const;
  void put_SMTPUser(std::string_view value) const;
  int32_t get_SMTPPort() const;
  void put_SMTPPort(int32_t value) const;
  void InitializePDF() const;
  void FinalizePDF() const;
  void GetEmailFromActiveDirectory() const;
  void put_FTPPasswordCenter(std::string_view value) const;
  std::string get_FTPFolderCenter() const;
  void put_FTPFolderCenter(std::string_view value) const;
  std::string get_FTPServerCenter() const;
  void put_FTPServerCenter(std::string_view value) const;
  std::string get_FTPUserCenter() const;
  void put_FTPUserCenter(std::string_view value) const;
  std::string get_LocalFolderCenter() const;
  void put_LocalFolderCenter(std::string_view value) const;
  ::AccessCenterType get_AccessCenter() const;
  void put_AccessCenter(::AccessCenterType value) const;
};

class Diffusion : public Object {
 public:
  using Object::Object;
  ::IDiffusion* self() const { return reinterpret_cast<::IDiffusion*>(FPointer); }
  std::string get_SourceFile() const;
  void put_SourceFile(std::string_view value) const;
  ::FrequencyType get_UpdateFrequency() const;
  void put_UpdateFrequency(::FrequencyType value) const;
  ::DATE get_UpdateDate() const;
  void put_UpdateDate(::DATE value) const;
  bool get_HasWarning() const;
  void put_HasWarning(bool value) const;
  std::string get_DestinationFolder() const;
  void put_DestinationFolder(std::string_view value) const;
  std::string get_DestinationFile() const;
  void put_DestinationFile(std::string_view value) const;
  bool get_IsExcel() const;
  void put_IsExcel(bool value) const;
  bool get_IsHTML() const;
  void put_IsHTML(bool value) const;
  bool get_IsPDF() const;
  void put_IsPDF(bool value) const;
  bool get_IsLocalNetwork() const;
  void put_IsLocalNetwork(bool value) const;
  bool get_IsEmail() const;
  void put_IsEmail(bool value) const;
  UserList get_RecipientList() const;
  std::string get_EmailSubject() const;
  void put_EmailSubject(std::string_view value) const;
  std::string get_EmailBody() const;
  void put_EmailBody(std::string_view value) const;
  bool get_IsFTP() const;
  void put_IsFTP(bool value) const;
  bool get_IsExecutable() const;
  std::string get_WarningSheet() const;
  void put_WarningSheet(std::string_view value) const;
  std::string get_WarningCell() const;
  void put_WarningCell(std::string_view value) const;
  std::string get_FTPServer() const;
  void put_FTPServer(std::string_view value) const;
  std::string get_FTPUser() const;
  void put_FTPUser(std::string_view value) const;
  void put_FTPPassword(std::string_view value) const;
  std::string get_FTPFolder() const;
  void put_FTPFolder(std::string_view value) const;
  std::string get_FTPFile() const;
  void put_FTPFile(std::string_view value) const;
  void Execute() const;
  void Delete() const;
  void Save() const;
  std::string get_name() const;
  void put_name(std::string_view value) const;
  void AddRecipient(const User& User) const;
  void RemoveRecipient(const User& User) const;
  bool get_IsCSV() const;
  void put_IsCSV(bool value) const;
  bool get_IsExcelWithoutData() const;
  void put_IsExcelWithoutData(bool value) const;
  bool get_IsCenter() const;
  void put_IsCenter(bool value) const;
  bool get_IsMHT() const;
  void put_IsMHT(bool value) const;
  std::string get_Owner() const;
  void put_Owner(std::string_view value) const;
  std::string get_folder() const;
  void put_folder(std::string_view value) const;
  ::FileFTPTransferType get_FileFTPTransferType() const;
  void put_FileFTPTransferType(::FileFTPTransferType value) const;
  bool get_IsAttached() const;
  void put_IsAttached(bool value) const;
  int32_t get_FTPPort() const;
  void put_FTPPort(int32_t value) const;
};

class DiffusionList : public Object {
 public:
  using Object::Object;
  ::IDiffusionList* self() const { return reinterpret_cast<::IDiffusionList*>(FPointer); }
  Diffusion get_ByName(std::string_view name) const;
  Diffusion get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  Diffusion AddNew(std::string_view name) const;
};

class ConsoModel : public Model {
 public:
  using Model::Model;
  ::IConsoModel* self() const { return reinterpret_cast<::IConsoModel*>(FPointer); }
};

class Query : public Object {
 public:
  using Object::Object;
  ::IQuery* self() const { return reinterpret_cast<::IQuery*>(FPointer); }
  std::string get_name() const;
  void put_name(std::string_view value) const;
  TableList get_TableList() const;
  void AddTable(const Table& aTable) const;
  void RemoveTable(const Table& aTable) const;
  void Delete() const;
};

class QueryList : public Object {
 public:
  using Object::Object;
  ::IQueryList* self() const { return reinterpret_cast<::IQueryList*>(FPointer); }
  Query get_ByName(std::string_view name) const;
  Query get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
};

class VirtualLink : public Object {
 public:
  using Object::Object;
  ::IVirtualLink* self() const { return reinterpret_cast<::IVirtualLink*>(FPointer); }
  Table get_Table1() const;
  Table get_Table2() const;
  Field get_Field1() const;
  void put_Field1(const Field& value) const;
  Field get_Field2() const;
  void put_Field2(const Field& value) const;
  void Delete() const;
};

class VirtualLinkList : public Object {
 public:
  using Object::Object;
  ::IVirtualLinkList* self() const { return reinterpret_cast<::IVirtualLinkList*>(FPointer); }
  VirtualLink get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
};

class FilterReport : public Filter {
 public:
  using Filter::Filter;
  ::IFilterReport* self() const { return reinterpret_cast<::IFilterReport*>(FPointer); }
  bool get_IsNew() const;
  void put_IsNew(bool value) const;
  std::string get_Label() const;
  void put_Label(std::string_view value) const;
  bool get_IsDisplayed() const;
  void put_IsDisplayed(bool value) const;
  std::string get_List1() const;
  void put_List1(std::string_view value) const;
  std::string get_List2() const;
  void put_List2(std::string_view value) const;
  std::string get_Prompt() const;
  void put_Prompt(std::string_view value) const;
  bool get_IsAll() const;
  void put_IsAll(bool value) const;
  std::string get_DefaultValue1() const;
  void put_DefaultValue1(std::string_view value) const;
  std::string get_DefaultValue2() const;
  void put_DefaultValue2(std::string_view value) const;
  std::string get_Area1() const;
  void put_Area1(std::string_view value) const;
  std::string get_Area2() const;
  void put_Area2(std::string_view value) const;
};

class ApplicationIntake : public Object {
 public:
  using Object::Object;
  ::IApplicationIntake* self() const { return reinterpret_cast<::IApplicationIntake*>(FPointer); }
  std::string get_Version() const;
  ProjectList get_ProjectList() const;
  std::string get_Publisher() const;
};

class PreferenceData : public Object {
 public:
  using Object::Object;
  ::IPreferenceData* self() const { return reinterpret_cast<::IPreferenceData*>(FPointer); }
  bool get_IsDisplayFieldToolTip() const;
  void put_IsDisplayFieldToolTip(bool value) const;
  bool get_IsAllowModifyField() const;
  void put_IsAllowModifyField(bool value) const;
  bool get_IsDeleteInRecycleBin() const;
  void put_IsDeleteInRecycleBin(bool value) const;
  bool get_IsTargetTreeOpen() const;
  void put_IsTargetTreeOpen(bool value) const;
  bool get_IsAskForDelete() const;
  void put_IsAskForDelete(bool value) const;
  bool get_IsAutoRefreshFileModel() const;
  void put_IsAutoRefreshFileModel(bool value) const;
  bool get_IsKeepSQLName() const;
  void put_IsKeepSQLName(bool value) const;
  bool get_IsTakeAccountFormerFilter() const;
  void put_IsTakeAccountFormerFilter(bool value) const;
  ::ViewType get_ViewMode() const;
  void put_ViewMode(::ViewType value) const;
  ::DeleteTableModelType get_DeleteTableModel() const;
  void put_DeleteTableModel(::DeleteTableModelType value) const;
};

class PreferenceBuilder : public Object {
 public:
  using Object::Object;
  ::IPreferenceBuilder* self() const { return reinterpret_cast<::IPreferenceBuilder*>(FPointer); }
  ::LoadModeType get_LoadMode() const;
  void put_LoadMode(::LoadModeType value) const;
  bool get_IsBackup() const;
  void put_IsBackup(bool value) const;
  bool get_IsBackupWithWarningMessage() const;
  void put_IsBackupWithWarningMessage(bool value) const;
  bool get_IsConfirmDeletion() const;
  void put_IsConfirmDeletion(bool value) const;
  bool get_IsDoubleClickDelete() const;
  void put_IsDoubleClickDelete(bool value) const;
  bool get_IsPromptRecoverParam() const;
  void put_IsPromptRecoverParam(bool value) const;
  bool get_IsTakeAccountFormerFilter() const;
  void put_IsTakeAccountFormerFilter(bool value) const;
  bool get_IsDisplayAllFieldsInZoom() const;
  void put_IsDisplayAllFieldsInZoom(bool value) const;
  bool get_IsDisplayReportNotBelongToProject() const;
  void put_IsDisplayReportNotBelongToProject(bool value) const;
};

class ApplicationWeb : public Object {
 public:
  using Object::Object;
  ::IApplicationWeb* self() const { return reinterpret_cast<::IApplicationWeb*>(FPointer); }
  std::string get_Version() const;
  std::string get_Publisher() const;
  ProjectWeb AddProject(std::string_view name, std::string_view kernfold) const;
  void Journal(std::string_view texte) const;
};

class Reporting : public Object {
 public:
  using Object::Object;
  ::IReporting* self() const { return reinterpret_cast<::IReporting*>(FPointer); }
  Page get_PageHeader() const;
  PageList get_PageList() const;
  UserList get_RecipientList() const;
  bool get_IsStartPublication() const;
  void put_IsStartPublication(bool value) const;
  bool get_IsEndPublication() const;
  void put_IsEndPublication(bool value) const;
  ::DATE get_StartDatePublication() const;
  void put_StartDatePublication(::DATE value) const;
  ::DATE get_EndDatePublication() const;
  void put_EndDatePublication(::DATE value) const;
  std::string get_name() const;
  Report get_ReportByName(std::string_view name) const;
  ReportList SortedReportList() const;
  bool get_IsWithoutHeader() const;
  void put_IsWithoutHeader(bool value) const;
  std::string get_Description() const;
  void put_Description(std::string_view value) const;
  std::string get_DescriptionHTML() const;
  std::string get_LoadError() const;
  bool get_IsHideTab() const;
  void put_IsHideTab(bool value) const;
  void Save() const;
  void Delete() const;
  void RemoveRecipient(const User& User) const;
  void AddRecipient(const User& User) const;
  Page AddNewPage(std::string_view name) const;
  std::string get_folder() const;
  void put_folder(std::string_view value) const;
  std::string get_Owner() const;
  void put_Owner(std::string_view value) const;
};

class Page : public Object {
 public:
  using Object::Object;
  ::IPage* self() const { return reinterpret_cast<::IPage*>(FPointer); }
  ReportList get_ReportList() const;
  int32_t get_CountRow() const;
  void put_CountRow(int32_t value) const;
  int32_t get_CountColumn() const;
  void put_CountColumn(int32_t value) const;
  MergeList get_MergeList() const;
  std::string get_name() const;
  SizeList get_SizeRowList() const;
  Merge AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) const;
  Report AddNewReport(int32_t Row, int32_t Column) const;
};

class Merge : public Object {
 public:
  using Object::Object;
  ::IMerge* self() const { return reinterpret_cast<::IMerge*>(FPointer); }
  int32_t get_FirstRow() const;
  void put_FirstRow(int32_t value) const;
  int32_t get_FirstColumn() const;
  void put_FirstColumn(int32_t value) const;
  int32_t get_LastRow() const;
  void put_LastRow(int32_t value) const;
  int32_t get_LastColumn() const;
  void put_LastColumn(int32_t value) const;
};

class ProjectWeb : public ProjectBuilder {
 public:
  using ProjectBuilder::ProjectBuilder;
  ::IProjectWeb* self() const { return reinterpret_cast<::IProjectWeb*>(FPointer); }
  ReportingList get_ReportingList() const;
  ReportingList get_ReportingListWithUser(std::string_view User) const;
  void LoadReportingListWithUser(std::string_view UserName) const;
  void LoadWithUserAsync(bool WithSplash, const User& User) const;
  bool get_IsLoadWithUserAsyncBusy() const;
  bool get_IsLoadWithUserAsyncError() const;
  std::string get_LoadWithUserAsyncErrorMessage() const;
  void LoadReportingListWithUserAsync(std::string_view UserName) const;
  bool get_IsLoadReportingListWithUserAsyncBusy() const;
  bool get_IsLoadReportingListWithUserAsyncError() const;
  std::string get_LoadReportingListWithUserErrorMessage() const;
};

class ReportList : public Object {
 public:
  using Object::Object;
  ::IReportList* self() const { return reinterpret_cast<::IReportList*>(FPointer); }
  Report get_ByIndex(int32_t index) const;
  Report get_ByName(std::string_view name) const;
  int32_t get_Count() const;
  Report get_ByRowAndColumn(int32_t Row, int32_t Column) const;
  std::string get_NameByIndex(int32_t index) const;
  bool get_HasFieldAreaConditionVisible() const;
  ::ReportType get_TypeByIndex(int32_t index) const;
};

class MergeList : public Object {
 public:
  using Object::Object;
  ::IMergeList* self() const { return reinterpret_cast<::IMergeList*>(FPointer); }
  Merge get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  int32_t get_FirstRowByIndex(int32_t index) const;
  int32_t get_FirstColumnByIndex(int32_t index) const;
  int32_t get_LastRowByIndex(int32_t index) const;
  int32_t get_LastColumnByIndex(int32_t index) const;
};

class PageList : public Object {
 public:
  using Object::Object;
  ::IPageList* self() const { return reinterpret_cast<::IPageList*>(FPointer); }
  Page get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
};

class ReportingList : public Object {
 public:
  using Object::Object;
  ::IReportingList* self() const { return reinterpret_cast<::IReportingList*>(FPointer); }
  Reporting get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  Reporting get_ByName(std::string_view name) const;
  std::string get_NameByIndex(int32_t index) const;
  std::string get_DescriptionHTMLByIndex(int32_t index) const;
  std::string get_LoadErrorByIndex(int32_t index) const;
  Reporting AddNew(std::string_view name) const;
};

class Alert : public Object {
 public:
  using Object::Object;
  ::IAlert* self() const { return reinterpret_cast<::IAlert*>(FPointer); }
  bool get_IsActive() const;
  void put_IsActive(bool value) const;
  ::OperatorAlertType get_Operator() const;
  void put_Operator(::OperatorAlertType value) const;
  std::string get_Value1() const;
  void put_Value1(std::string_view value) const;
  std::string get_Value2() const;
  void put_Value2(std::string_view value) const;
  std::string get_ValueNum1() const;
  void put_ValueNum1(std::string_view value) const;
  std::string get_ValueNum2() const;
  void put_ValueNum2(std::string_view value) const;
  CellFormat get_Format() const;
  bool get_IsDisplayed() const;
  void put_IsDisplayed(bool value) const;
};

class Record_ : public Object {
 public:
  using Object::Object;
  ::IRecord_* self() const { return reinterpret_cast<::IRecord_*>(FPointer); }
  std::string get_Value(int32_t index) const;
  int32_t get_CountValue() const;
};

class RecordList : public Object {
 public:
  using Object::Object;
  ::IRecordList* self() const { return reinterpret_cast<::IRecordList*>(FPointer); }
  Record_ get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  std::string get_RecordValue(int32_t indexRecord, int32_t IndexValue) const;
  int32_t get_RecordCountValue() const;
};

class Language : public Object {
 public:
  using Object::Object;
  ::ILanguage* self() const { return reinterpret_cast<::ILanguage*>(FPointer); }
  std::string get_id() const;
  std::string get_name() const;
  void put_name(std::string_view value) const;
};

class LanguageList : public Object {
 public:
  using Object::Object;
  ::ILanguageList* self() const { return reinterpret_cast<::ILanguageList*>(FPointer); }
  int32_t get_Count() const;
  Language get_ByID(std::string_view id) const;
  Language get_ByIndex(int32_t index) const;
  Language AddNew(std::string_view id, std::string_view name) const;
};

class I18nEntity : public Object {
 public:
  using Object::Object;
  ::II18nEntity* self() const { return reinterpret_cast<::II18nEntity*>(FPointer); }
};

class FieldConso : public FieldBI {
 public:
  using FieldBI::FieldBI;
  ::IFieldConso* self() const { return reinterpret_cast<::IFieldConso*>(FPointer); }
  void AddSourceField(const Field& SourceField) const;
  void RemoveSourceField(const Field& SourceField) const;
};

class Size : public Object {
 public:
  using Object::Object;
  ::ISize* self() const { return reinterpret_cast<::ISize*>(FPointer); }
  int32_t get_Size() const;
  void put_Size(int32_t value) const;
};

class SizeList : public Object {
 public:
  using Object::Object;
  ::ISizeList* self() const { return reinterpret_cast<::ISizeList*>(FPointer); }
  Size get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
  int32_t get_SizeByIndex(int32_t index) const;
};

class TransfoWizard : public Object {
 public:
  using Object::Object;
  ::ITransfoWizard* self() const { return reinterpret_cast<::ITransfoWizard*>(FPointer); }
  std::string get_Else_() const;
  void put_Else_(std::string_view value) const;
  IfThenList get_IfThenList() const;
};

class IfThen : public Object {
 public:
  using Object::Object;
  ::IIfThen* self() const { return reinterpret_cast<::IIfThen*>(FPointer); }
  std::string get_If_() const;
  void put_If_(std::string_view value) const;
  std::string get_Then_() const;
  void put_Then_(std::string_view value) const;
};

class IfThenList : public Object {
 public:
  using Object::Object;
  ::IIfThenList* self() const { return reinterpret_cast<::IIfThenList*>(FPointer); }
  IfThen get_ByIndex(int32_t index) const;
  int32_t get_Count() const;
};

class ETL : public Object {
 public:
  using Object::Object;
  ::IETL* self() const { return reinterpret_cast<::IETL*>(FPointer); }
  bool Execute(const Model& Model) const;
};

inline Connection ConnectionList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline Connection ConnectionList::get_ByIndex(int32_t index) const {
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline int32_t ConnectionList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline void ConnectionList::SaveModelList() const {
  detail::Check(self()->lpVtbl->SaveModelList(self()));
}
inline Connection ConnectionList::AddNew(std::string_view name, bool IsFileConnection) const {
  detail::Text in_name(name);
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), in_name.get(), IsFileConnection ? VARIANT_TRUE : VARIANT_FALSE, &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline Model ConnectionList::get_ModelByFullName(std::string_view fullName) const {
  detail::Text in_fullName(fullName);
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_ModelByFullName(self(), in_fullName.get(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline Connection ConnectionList::AddNewAndEditProperties() const {
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->AddNewAndEditProperties(self(), &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline ModelList Connection::get_ModelList() const {
  ::IModelList* result{};
  detail::Check(self()->lpVtbl->get_ModelList(self(), &result));
  return ModelList(reinterpret_cast<IDispatch*>(result));
}
inline bool Connection::get_IsFileConnection() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFileConnection(self(), &result));
  return result != 0;
}
inline bool Connection::get_IsDW() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDW(self(), &result));
  return result != 0;
}
inline void Connection::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline Model Connection::AddModel(std::string_view name, ::ModelType ModelType) const {
  detail::Text in_name(name);
  ::IModel* result{};
  detail::Check(self()->lpVtbl->AddModel(self(), in_name.get(), ModelType, &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline std::string Connection::get_Database() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Database(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_Database(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Database(self(), in_value.get()));
}
inline TextList Connection::get_TableNameList() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_TableNameList(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline void Connection::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline TextList Connection::get_VariableList() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_VariableList(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline bool Connection::get_IsSucceeded(std::string& Message) const {
  ::BSTR out_Message{};
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsSucceeded(self(), &out_Message, &result));
  Message = detail::TakeText(out_Message);
  return result != 0;
}
inline std::string Connection::get_HostName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_HostName(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_HostName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_HostName(self(), in_value.get()));
}
inline std::string Connection::get_User_Name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_User_Name(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_User_Name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_User_Name(self(), in_value.get()));
}
inline void Connection::put_Password(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Password(self(), in_value.get()));
}
inline ::DriverType Connection::get_Driver() const {
  ::DriverType result{};
  detail::Check(self()->lpVtbl->get_Driver(self(), &result));
  return result;
}
inline void Connection::put_Driver(::DriverType value) const {
  detail::Check(self()->lpVtbl->put_Driver(self(), value));
}
inline std::string Connection::get_Params() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Params(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_Params(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Params(self(), in_value.get()));
}
inline SQLSyntaxValue Connection::get_SQLSyntax() const {
  ::SQLSyntax result{};
  detail::Check(self()->lpVtbl->get_SQLSyntax(self(), &result));
  return detail::TakeSQLSyntax(result);
}
inline void Connection::put_SQLSyntax(const SQLSyntaxValue& value) const {
  detail::SQLSyntaxTexts in_value(value);
  detail::Check(self()->lpVtbl->put_SQLSyntax(self(), &in_value.value));
}
inline void Connection::InitializeDefaultSQLSyntax() const {
  detail::Check(self()->lpVtbl->InitializeDefaultSQLSyntax(self()));
}
inline void Connection::InitializeDefaultParams() const {
  detail::Check(self()->lpVtbl->InitializeDefaultParams(self()));
}
inline bool Connection::get_IsFieldWithAlias() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFieldWithAlias(self(), &result));
  return result != 0;
}
inline void Connection::put_IsFieldWithAlias(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFieldWithAlias(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Connection::get_Description() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Description(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_Description(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Description(self(), in_value.get()));
}
inline void Connection::UpdateTableNameList() const {
  detail::Check(self()->lpVtbl->UpdateTableNameList(self()));
}
inline std::string Connection::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline Model Connection::AddModelDW(std::string_view name, std::string_view folder, ::ModelType ModelType) const {
  detail::Text in_name(name);
  detail::Text in_folder(folder);
  ::IModel* result{};
  detail::Check(self()->lpVtbl->AddModelDW(self(), in_name.get(), in_folder.get(), ModelType, &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline bool Connection::get_IsNewComponentUniDAC() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsNewComponentUniDAC(self(), &result));
  return result != 0;
}
inline void Connection::put_IsNewComponentUniDAC(bool value) const {
  detail::Check(self()->lpVtbl->put_IsNewComponentUniDAC(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void Connection::EditProperties() const {
  detail::Check(self()->lpVtbl->EditProperties(self()));
}
inline std::string Connection::get_CreateTableParameter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_CreateTableParameter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_CreateTableParameter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_CreateTableParameter(self(), in_value.get()));
}
inline std::string Connection::get_DateFormat() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DateFormat(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_DateFormat(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DateFormat(self(), in_value.get()));
}
inline std::string Connection::get_DateSeparator() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DateSeparator(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_DateSeparator(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DateSeparator(self(), in_value.get()));
}
inline std::string Connection::get_DropTableParameter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DropTableParameter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_DropTableParameter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DropTableParameter(self(), in_value.get()));
}
inline std::string Connection::get_FullOuterJoin() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FullOuterJoin(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_FullOuterJoin(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FullOuterJoin(self(), in_value.get()));
}
inline std::string Connection::get_LeftBooleanDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftBooleanDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftBooleanDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftBooleanDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_LeftDateDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftDateDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftDateDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftDateDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_LeftFieldDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftFieldDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftFieldDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftFieldDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_LeftNumericDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftNumericDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftNumericDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftNumericDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_LeftOuterJoin() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftOuterJoin(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftOuterJoin(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftOuterJoin(self(), in_value.get()));
}
inline std::string Connection::get_LeftTableDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftTableDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftTableDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftTableDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_LeftTextDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LeftTextDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_LeftTextDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LeftTextDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightBooleanDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightBooleanDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightBooleanDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightBooleanDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightDateDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightDateDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightDateDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightDateDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightNumericDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightNumericDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightNumericDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightNumericDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightTableDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightTableDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightTableDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightTableDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightTextDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightTextDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightTextDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightTextDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightFieldDelimiter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightFieldDelimiter(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightFieldDelimiter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightFieldDelimiter(self(), in_value.get()));
}
inline std::string Connection::get_RightOuterJoin() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RightOuterJoin(self(), &result));
  return detail::TakeText(result);
}
inline void Connection::put_RightOuterJoin(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RightOuterJoin(self(), in_value.get()));
}
inline std::string Connection::Test() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->Test(self(), &result));
  return detail::TakeText(result);
}
inline User UserList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IUser* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return User(reinterpret_cast<IDispatch*>(result));
}
inline User UserList::get_ByIndex(int32_t index) const {
  ::IUser* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return User(reinterpret_cast<IDispatch*>(result));
}
inline int32_t UserList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline void UserList::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline void UserList::AddNew(std::string_view name, const User& supervisor, std::string_view Password, std::string_view email) const {
  detail::Text in_name(name);
  detail::Text in_Password(Password);
  detail::Text in_email(email);
  detail::Check(self()->lpVtbl->AddNew(self(), in_name.get(), reinterpret_cast<::IUser*>(supervisor.get()), in_Password.get(), in_email.get()));
}
inline User UserList::get_Admin() const {
  ::IUser* result{};
  detail::Check(self()->lpVtbl->get_Admin(self(), &result));
  return User(reinterpret_cast<IDispatch*>(result));
}
inline bool UserList::IsPasswordValid(const User& User, std::string_view Password) const {
  detail::Text in_Password(Password);
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->IsPasswordValid(self(), reinterpret_cast<::IUser*>(User.get()), in_Password.get(), &result));
  return result != 0;
}
inline std::string User::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void User::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline std::string User::get_email() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_email(self(), &result));
  return detail::TakeText(result);
}
inline void User::put_email(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_email(self(), in_value.get()));
}
inline void User::put_Password(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Password(self(), in_value.get()));
}
inline void User::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline User User::get_ancestor() const {
  ::IUser* result{};
  detail::Check(self()->lpVtbl->get_ancestor(self(), &result));
  return User(reinterpret_cast<IDispatch*>(result));
}
inline bool User::get_IsGroup() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsGroup(self(), &result));
  return result != 0;
}
inline void User::put_IsGroup(bool value) const {
  detail::Check(self()->lpVtbl->put_IsGroup(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsAdmin() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAdmin(self(), &result));
  return result != 0;
}
inline AuthorizedModelList User::get_AuthorizedModelList() const {
  ::IAuthorizedModelList* result{};
  detail::Check(self()->lpVtbl->get_AuthorizedModelList(self(), &result));
  return AuthorizedModelList(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup User::get_FilterGroupWhere() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupWhere(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup User::get_FilterGroupHaving() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupHaving(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline void User::ExcludeModel(const Model& Model) const {
  detail::Check(self()->lpVtbl->ExcludeModel(self(), reinterpret_cast<::IModel*>(Model.get())));
}
inline void User::AddModel(const Model& Model, const DistributedDirectory& DistributedDirectory) const {
  detail::Check(self()->lpVtbl->AddModel(self(), reinterpret_cast<::IModel*>(Model.get()), reinterpret_cast<::IDistributedDirectory*>(DistributedDirectory.get())));
}
inline bool User::get_IsBuilderAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsBuilderAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsBuilderAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsBuilderAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsViewerAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsViewerAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsViewerAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsViewerAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsMessengerAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsMessengerAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsMessengerAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsMessengerAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsModelManagementAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsModelManagementAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsModelManagementAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsModelManagementAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsUserManagementAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsUserManagementAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsUserManagementAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsUserManagementAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsPasswordRulesAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsPasswordRulesAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsPasswordRulesAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsPasswordRulesAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsDataAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDataAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsDataAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDataAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::CheckPassword(std::string_view Password) const {
  detail::Text in_Password(Password);
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->CheckPassword(self(), in_Password.get(), &result));
  return result != 0;
}
inline Language User::get_DefaultLanguage() const {
  ::ILanguage* result{};
  detail::Check(self()->lpVtbl->get_DefaultLanguage(self(), &result));
  return Language(reinterpret_cast<IDispatch*>(result));
}
inline void User::put_DefaultLanguage(const Language& value) const {
  detail::Check(self()->lpVtbl->put_DefaultLanguage(self(), reinterpret_cast<::ILanguage*>(value.get())));
}
inline bool User::get_IsPageAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsPageAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsPageAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsPageAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsCenterAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCenterAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsCenterAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCenterAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool User::get_IsFromActiveDirectory() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFromActiveDirectory(self(), &result));
  return result != 0;
}
inline void User::put_IsFromActiveDirectory(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFromActiveDirectory(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline TextList User::get_Attributs() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_Attributs(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline std::string User::get_AdminGuid() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_AdminGuid(self(), &result));
  return detail::TakeText(result);
}
inline bool User::get_IsViewerAnalysisAuthorized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsViewerAnalysisAuthorized(self(), &result));
  return result != 0;
}
inline void User::put_IsViewerAnalysisAuthorized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsViewerAnalysisAuthorized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string ApplicationData::get_Version() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Version(self(), &result));
  return detail::TakeText(result);
}
inline std::string ApplicationData::get_Syntax(std::string_view word, int32_t max) const {
  detail::Text in_word(word);
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Syntax(self(), in_word.get(), max, &result));
  return detail::TakeText(result);
}
inline ProjectList ApplicationData::get_ProjectList() const {
  ::IProjectList* result{};
  detail::Check(self()->lpVtbl->get_ProjectList(self(), &result));
  return ProjectList(reinterpret_cast<IDispatch*>(result));
}
inline Project ApplicationData::get_CurrentProject() const {
  ::IProject* result{};
  detail::Check(self()->lpVtbl->get_CurrentProject(self(), &result));
  return Project(reinterpret_cast<IDispatch*>(result));
}
inline void ApplicationData::put_CurrentProject(const Project& value) const {
  detail::Check(self()->lpVtbl->put_CurrentProject(self(), reinterpret_cast<::IProject*>(value.get())));
}
inline std::string ApplicationData::get_Publisher() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Publisher(self(), &result));
  return detail::TakeText(result);
}
inline PreferenceData ApplicationData::get_Preference() const {
  ::IPreferenceData* result{};
  detail::Check(self()->lpVtbl->get_Preference(self(), &result));
  return PreferenceData(reinterpret_cast<IDispatch*>(result));
}
inline int32_t ModelList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Model ModelList::get_ByIndex(int32_t index) const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline Model ModelList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline std::string Model::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline TableList Model::get_TableList() const {
  ::ITableList* result{};
  detail::Check(self()->lpVtbl->get_TableList(self(), &result));
  return TableList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Model::get_fullName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_fullName(self(), &result));
  return detail::TakeText(result);
}
inline void Model::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline JoinList Model::get_JoinList() const {
  ::IJoinList* result{};
  detail::Check(self()->lpVtbl->get_JoinList(self(), &result));
  return JoinList(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup Model::get_FilterGroupWhere() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupWhere(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup Model::get_FilterGroupHaving() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupHaving(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline FieldBIList Model::get_FieldList() const {
  ::IFieldBIList* result{};
  detail::Check(self()->lpVtbl->get_FieldList(self(), &result));
  return FieldBIList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Model::get_Description() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Description(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_Description(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Description(self(), in_value.get()));
}
inline bool Model::get_IsLoading() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLoading(self(), &result));
  return result != 0;
}
inline void Model::put_IsLoading(bool value) const {
  detail::Check(self()->lpVtbl->put_IsLoading(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Model::get_IsCountLine() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCountLine(self(), &result));
  return result != 0;
}
inline void Model::put_IsCountLine(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCountLine(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::FrequencyType Model::get_UpdateFrequency() const {
  ::FrequencyType result{};
  detail::Check(self()->lpVtbl->get_UpdateFrequency(self(), &result));
  return result;
}
inline void Model::put_UpdateFrequency(::FrequencyType value) const {
  detail::Check(self()->lpVtbl->put_UpdateFrequency(self(), value));
}
inline ::DATE Model::get_UpdateDate() const {
  ::DATE result{};
  detail::Check(self()->lpVtbl->get_UpdateDate(self(), &result));
  return result;
}
inline void Model::put_UpdateDate(::DATE value) const {
  detail::Check(self()->lpVtbl->put_UpdateDate(self(), value));
}
inline ::InsertionType Model::get_InsertionType() const {
  ::InsertionType result{};
  detail::Check(self()->lpVtbl->get_InsertionType(self(), &result));
  return result;
}
inline void Model::put_InsertionType(::InsertionType value) const {
  detail::Check(self()->lpVtbl->put_InsertionType(self(), value));
}
inline bool Model::get_IsTimeOut() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTimeOut(self(), &result));
  return result != 0;
}
inline void Model::put_IsTimeOut(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTimeOut(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::DATE Model::get_TimeOut() const {
  ::DATE result{};
  detail::Check(self()->lpVtbl->get_TimeOut(self(), &result));
  return result;
}
inline void Model::put_TimeOut(::DATE value) const {
  detail::Check(self()->lpVtbl->put_TimeOut(self(), value));
}
inline bool Model::get_IsSQLTableAutomaticallyNamed() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsSQLTableAutomaticallyNamed(self(), &result));
  return result != 0;
}
inline void Model::put_IsSQLTableAutomaticallyNamed(bool value) const {
  detail::Check(self()->lpVtbl->put_IsSQLTableAutomaticallyNamed(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Model::get_SQLTableName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLTableName(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_SQLTableName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SQLTableName(self(), in_value.get()));
}
inline bool Model::get_IsAutomaticSQLText() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticSQLText(self(), &result));
  return result != 0;
}
inline void Model::put_IsAutomaticSQLText(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticSQLText(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Model::get_SQLText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLText(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_SQLText(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SQLText(self(), in_value.get()));
}
inline FieldBI Model::AddTransformedField(std::string_view name, ::FieldType aFieldType, int32_t Size, std::string_view FormulaText, bool IsCalculatedByDB) const {
  detail::Text in_name(name);
  detail::Text in_FormulaText(FormulaText);
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->AddTransformedField(self(), in_name.get(), aFieldType, Size, in_FormulaText.get(), IsCalculatedByDB ? VARIANT_TRUE : VARIANT_FALSE, &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline Table Model::AddTable(std::string_view tableName, std::string_view alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) const {
  detail::Text in_tableName(tableName);
  detail::Text in_alias(alias);
  ::ITable* result{};
  detail::Check(self()->lpVtbl->AddTable(self(), in_tableName.get(), in_alias.get(), Top, Left, Height, Width, &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Join Model::AddJoin(const Field& Field1, const Field& Field2, ::JoinType type, ::OperatorType joinOperator) const {
  ::IJoin* result{};
  detail::Check(self()->lpVtbl->AddJoin(self(), reinterpret_cast<::IField*>(Field1.get()), reinterpret_cast<::IField*>(Field2.get()), type, joinOperator, &result));
  return Join(reinterpret_cast<IDispatch*>(result));
}
inline FieldBI Model::AddGroupField(std::string_view name, const FieldBI& parentGroup) const {
  detail::Text in_name(name);
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->AddGroupField(self(), in_name.get(), reinterpret_cast<::IFieldBI*>(parentGroup.get()), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline FieldBI Model::AddFieldBI(const Field& SourceField, const FieldBI& parentGroup) const {
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->AddFieldBI(self(), reinterpret_cast<::IField*>(SourceField.get()), reinterpret_cast<::IFieldBI*>(parentGroup.get()), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline bool Model::get_IsExcelModel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsExcelModel(self(), &result));
  return result != 0;
}
inline bool Model::get_IsTextModel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTextModel(self(), &result));
  return result != 0;
}
inline bool Model::get_IsConsoModel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsConsoModel(self(), &result));
  return result != 0;
}
inline ExcelModel Model::get_AsExcelModel() const {
  ::IExcelModel* result{};
  detail::Check(self()->lpVtbl->get_AsExcelModel(self(), &result));
  return ExcelModel(reinterpret_cast<IDispatch*>(result));
}
inline TextModel Model::get_AsTextModel() const {
  ::ITextModel* result{};
  detail::Check(self()->lpVtbl->get_AsTextModel(self(), &result));
  return TextModel(reinterpret_cast<IDispatch*>(result));
}
inline ConsoModel Model::get_AsConsoModel() const {
  ::IConsoModel* result{};
  detail::Check(self()->lpVtbl->get_AsConsoModel(self(), &result));
  return ConsoModel(reinterpret_cast<IDispatch*>(result));
}
inline ::ModelType Model::get_type() const {
  ::ModelType result{};
  detail::Check(self()->lpVtbl->get_type(self(), &result));
  return result;
}
inline std::string Model::get_folder() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_folder(self(), &result));
  return detail::TakeText(result);
}
inline Model Model::get_AsModel() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_AsModel(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline bool Model::get_IsModified() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsModified(self(), &result));
  return result != 0;
}
inline QueryList Model::get_QueryList() const {
  ::IQueryList* result{};
  detail::Check(self()->lpVtbl->get_QueryList(self(), &result));
  return QueryList(reinterpret_cast<IDispatch*>(result));
}
inline Query Model::AddQuery(std::string_view name) const {
  detail::Text in_name(name);
  ::IQuery* result{};
  detail::Check(self()->lpVtbl->AddQuery(self(), in_name.get(), &result));
  return Query(reinterpret_cast<IDispatch*>(result));
}
inline VirtualLinkList Model::get_VirtualLinkList() const {
  ::IVirtualLinkList* result{};
  detail::Check(self()->lpVtbl->get_VirtualLinkList(self(), &result));
  return VirtualLinkList(reinterpret_cast<IDispatch*>(result));
}
inline VirtualLink Model::AddVirtualLink(const Field& Field1, const Field& Field2) const {
  ::IVirtualLink* result{};
  detail::Check(self()->lpVtbl->AddVirtualLink(self(), reinterpret_cast<::IField*>(Field1.get()), reinterpret_cast<::IField*>(Field2.get()), &result));
  return VirtualLink(reinterpret_cast<IDispatch*>(result));
}
inline Model Model::DuplicateTo(const Connection& Connection, std::string_view folder) const {
  detail::Text in_folder(folder);
  ::IModel* result{};
  detail::Check(self()->lpVtbl->DuplicateTo(self(), reinterpret_cast<::IConnection*>(Connection.get()), in_folder.get(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline bool Model::MoveTo(const Connection& Connection, std::string_view folder) const {
  detail::Text in_folder(folder);
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->MoveTo(self(), reinterpret_cast<::IConnection*>(Connection.get()), in_folder.get(), &result));
  return result != 0;
}
inline Connection Model::get_SourceConnection() const {
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->get_SourceConnection(self(), &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline bool Model::get_DeleteLinesIsAutomaticSQLText() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesIsAutomaticSQLText(self(), &result));
  return result != 0;
}
inline void Model::put_DeleteLinesIsAutomaticSQLText(bool value) const {
  detail::Check(self()->lpVtbl->put_DeleteLinesIsAutomaticSQLText(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Model::get_DeleteLinesSQLText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesSQLText(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_DeleteLinesSQLText(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DeleteLinesSQLText(self(), in_value.get()));
}
inline FieldBI Model::get_DeleteLinesField() const {
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesField(self(), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline void Model::put_DeleteLinesField(const FieldBI& value) const {
  detail::Check(self()->lpVtbl->put_DeleteLinesField(self(), reinterpret_cast<::IFieldBI*>(value.get())));
}
inline ::OperatorType Model::get_DeleteLinesOperator() const {
  ::OperatorType result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesOperator(self(), &result));
  return result;
}
inline void Model::put_DeleteLinesOperator(::OperatorType value) const {
  detail::Check(self()->lpVtbl->put_DeleteLinesOperator(self(), value));
}
inline TextList Model::get_DeleteLinesValue1() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesValue1(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Model::get_DeleteLinesValue2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DeleteLinesValue2(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_DeleteLinesValue2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DeleteLinesValue2(self(), in_value.get()));
}
inline std::string Model::get_Translation(std::string_view id) const {
  detail::Text in_id(id);
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Translation(self(), in_id.get(), &result));
  return detail::TakeText(result);
}
inline void Model::put_Translation(std::string_view id, std::string_view value) const {
  detail::Text in_id(id);
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Translation(self(), in_id.get(), in_value.get()));
}
inline std::string Model::get_DestinationPath() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DestinationPath(self(), &result));
  return detail::TakeText(result);
}
inline void Model::put_DestinationPath(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DestinationPath(self(), in_value.get()));
}
inline bool Model::get_IsCSVWithLabel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCSVWithLabel(self(), &result));
  return result != 0;
}
inline void Model::put_IsCSVWithLabel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCSVWithLabel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Model::get_IsIncludeSourceModel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsIncludeSourceModel(self(), &result));
  return result != 0;
}
inline void Model::put_IsIncludeSourceModel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsIncludeSourceModel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t Model::get_CountMultipleRaws() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountMultipleRaws(self(), &result));
  return result;
}
inline void Model::put_CountMultipleRaws(int32_t value) const {
  detail::Check(self()->lpVtbl->put_CountMultipleRaws(self(), value));
}
inline ::InsertionDestinationType Model::get_InsertionDestination() const {
  ::InsertionDestinationType result{};
  detail::Check(self()->lpVtbl->get_InsertionDestination(self(), &result));
  return result;
}
inline void Model::put_InsertionDestination(::InsertionDestinationType value) const {
  detail::Check(self()->lpVtbl->put_InsertionDestination(self(), value));
}
inline FieldBI Model::get_KeyInsertUpdate() const {
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_KeyInsertUpdate(self(), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline void Model::put_KeyInsertUpdate(const FieldBI& value) const {
  detail::Check(self()->lpVtbl->put_KeyInsertUpdate(self(), reinterpret_cast<::IFieldBI*>(value.get())));
}
inline int32_t TableList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Table TableList::get_ByIndex(int32_t index) const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Table TableList::get_ByName(std::string_view alias) const {
  detail::Text in_alias(alias);
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_alias.get(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Table TableList::get_ByAlias(std::string_view name) const {
  detail::Text in_name(name);
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_ByAlias(self(), in_name.get(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline std::string Table::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Table::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline void Table::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline std::string Table::get_alias() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_alias(self(), &result));
  return detail::TakeText(result);
}
inline void Table::put_alias(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_alias(self(), in_value.get()));
}
inline FieldList Table::get_FieldList() const {
  ::IFieldList* result{};
  detail::Check(self()->lpVtbl->get_FieldList(self(), &result));
  return FieldList(reinterpret_cast<IDispatch*>(result));
}
inline int32_t Table::get_Left() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Left(self(), &result));
  return result;
}
inline void Table::put_Left(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Left(self(), value));
}
inline int32_t Table::get_Top() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Top(self(), &result));
  return result;
}
inline void Table::put_Top(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Top(self(), value));
}
inline int32_t Table::get_Width() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Width(self(), &result));
  return result;
}
inline void Table::put_Width(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Width(self(), value));
}
inline int32_t Table::get_Height() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Height(self(), &result));
  return result;
}
inline void Table::put_Height(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Height(self(), value));
}
inline void Table::ChangeSource(std::string_view newName, const Model& newSourceModel) const {
  detail::Text in_newName(newName);
  detail::Check(self()->lpVtbl->ChangeSource(self(), in_newName.get(), reinterpret_cast<::IModel*>(newSourceModel.get())));
}
inline std::string Table::get_SQLName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLName(self(), &result));
  return detail::TakeText(result);
}
inline Field Table::AddField(std::string_view name, ::FieldType type, int32_t Size) const {
  detail::Text in_name(name);
  ::IField* result{};
  detail::Check(self()->lpVtbl->AddField(self(), in_name.get(), type, Size, &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline Model Table::get_SourceModel() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_SourceModel(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline std::string Table::get_SQLAlias() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLAlias(self(), &result));
  return detail::TakeText(result);
}
inline void Table::RefreshFieldList(bool isDeleteOldUsedFields) const {
  detail::Check(self()->lpVtbl->RefreshFieldList(self(), isDeleteOldUsedFields ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t FieldList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Field FieldList::get_ByIndex(int32_t index) const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline Field FieldList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline Field FieldList::get_BySQLName(std::string_view SQLName) const {
  detail::Text in_SQLName(SQLName);
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_BySQLName(self(), in_SQLName.get(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline std::string Field::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Field::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline ::FieldType Field::get_FieldType() const {
  ::FieldType result{};
  detail::Check(self()->lpVtbl->get_FieldType(self(), &result));
  return result;
}
inline void Field::put_FieldType(::FieldType value) const {
  detail::Check(self()->lpVtbl->put_FieldType(self(), value));
}
inline int32_t Field::get_Size() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Size(self(), &result));
  return result;
}
inline void Field::put_Size(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Size(self(), value));
}
inline std::string Field::get_SQLName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLName(self(), &result));
  return detail::TakeText(result);
}
inline void Field::put_SQLName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SQLName(self(), in_value.get()));
}
inline Table Field::get_SourceTable() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_SourceTable(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline TextList Field::get_ValueList() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_ValueList(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline bool Field::RefreshValueList(std::string& errorMessage) const {
  ::BSTR out_errorMessage{};
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->RefreshValueList(self(), &out_errorMessage, &result));
  errorMessage = detail::TakeText(out_errorMessage);
  return result != 0;
}
inline void Field::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline Model Field::get_SourceModel() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_SourceModel(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline std::string Field::get_AliasSQL() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_AliasSQL(self(), &result));
  return detail::TakeText(result);
}
inline bool Field::get_IsFieldConso() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFieldConso(self(), &result));
  return result != 0;
}
inline FieldConso Field::get_AsFieldConso() const {
  ::IFieldConso* result{};
  detail::Check(self()->lpVtbl->get_AsFieldConso(self(), &result));
  return FieldConso(reinterpret_cast<IDispatch*>(result));
}
inline int32_t DistributedDirectoryList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline DistributedDirectory DistributedDirectoryList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IDistributedDirectory* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return DistributedDirectory(reinterpret_cast<IDispatch*>(result));
}
inline DistributedDirectory DistributedDirectoryList::get_ByIndex(int32_t index) const {
  ::IDistributedDirectory* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return DistributedDirectory(reinterpret_cast<IDispatch*>(result));
}
inline DistributedDirectory DistributedDirectoryList::AddNew(std::string_view name) const {
  detail::Text in_name(name);
  ::IDistributedDirectory* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), in_name.get(), &result));
  return DistributedDirectory(reinterpret_cast<IDispatch*>(result));
}
inline void DistributedDirectoryList::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline std::string DistributedDirectory::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void DistributedDirectory::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline ModelList DistributedDirectory::get_ModelList() const {
  ::IModelList* result{};
  detail::Check(self()->lpVtbl->get_ModelList(self(), &result));
  return ModelList(reinterpret_cast<IDispatch*>(result));
}
inline void DistributedDirectory::AddModel(const Model& Model) const {
  detail::Check(self()->lpVtbl->AddModel(self(), reinterpret_cast<::IModel*>(Model.get())));
}
inline void DistributedDirectory::RemoveModel(const Model& Model) const {
  detail::Check(self()->lpVtbl->RemoveModel(self(), reinterpret_cast<::IModel*>(Model.get())));
}
inline int32_t DistributedDirectory::get_CountModel() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountModel(self(), &result));
  return result;
}
inline void DistributedDirectory::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline std::string DistributedDirectory::get_Translation(std::string_view id) const {
  detail::Text in_id(id);
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Translation(self(), in_id.get(), &result));
  return detail::TakeText(result);
}
inline void DistributedDirectory::put_Translation(std::string_view id, std::string_view value) const {
  detail::Text in_id(id);
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Translation(self(), in_id.get(), in_value.get()));
}
inline std::string FieldBI::get_Formula() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Formula(self(), &result));
  return detail::TakeText(result);
}
inline void FieldBI::put_Formula(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Formula(self(), in_value.get()));
}
inline ::AggregationType FieldBI::get_Aggregation() const {
  ::AggregationType result{};
  detail::Check(self()->lpVtbl->get_Aggregation(self(), &result));
  return result;
}
inline void FieldBI::put_Aggregation(::AggregationType value) const {
  detail::Check(self()->lpVtbl->put_Aggregation(self(), value));
}
inline ::SortType FieldBI::get_Sort() const {
  ::SortType result{};
  detail::Check(self()->lpVtbl->get_Sort(self(), &result));
  return result;
}
inline void FieldBI::put_Sort(::SortType value) const {
  detail::Check(self()->lpVtbl->put_Sort(self(), value));
}
inline bool FieldBI::get_IsIndex() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsIndex(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsIndex(bool value) const {
  detail::Check(self()->lpVtbl->put_IsIndex(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldBI::get_IsVisible() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsVisible(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsVisible(bool value) const {
  detail::Check(self()->lpVtbl->put_IsVisible(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldBI::get_IsSQLNameCustomized() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsSQLNameCustomized(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsSQLNameCustomized(bool value) const {
  detail::Check(self()->lpVtbl->put_IsSQLNameCustomized(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline FieldBI FieldBI::get_parentGroup() const {
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_parentGroup(self(), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline void FieldBI::put_parentGroup(const FieldBI& value) const {
  detail::Check(self()->lpVtbl->put_parentGroup(self(), reinterpret_cast<::IFieldBI*>(value.get())));
}
inline bool FieldBI::get_IsCalculatedByDB() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCalculatedByDB(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsCalculatedByDB(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCalculatedByDB(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::QualificationType FieldBI::get_Qualification() const {
  ::QualificationType result{};
  detail::Check(self()->lpVtbl->get_Qualification(self(), &result));
  return result;
}
inline void FieldBI::put_Qualification(::QualificationType value) const {
  detail::Check(self()->lpVtbl->put_Qualification(self(), value));
}
inline bool FieldBI::get_IsGroup() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsGroup(self(), &result));
  return result != 0;
}
inline Field FieldBI::get_AsField() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_AsField(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline std::string FieldBI::get_Description() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Description(self(), &result));
  return detail::TakeText(result);
}
inline void FieldBI::put_Description(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Description(self(), in_value.get()));
}
inline Field FieldBI::get_SourceField() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_SourceField(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline FieldList FieldBI::GetSourceFieldList() const {
  ::IFieldList* result{};
  detail::Check(self()->lpVtbl->GetSourceFieldList(self(), &result));
  return FieldList(reinterpret_cast<IDispatch*>(result));
}
inline ::FormulaAggregationType FieldBI::get_FormulaAggregation() const {
  ::FormulaAggregationType result{};
  detail::Check(self()->lpVtbl->get_FormulaAggregation(self(), &result));
  return result;
}
inline void FieldBI::put_FormulaAggregation(::FormulaAggregationType value) const {
  detail::Check(self()->lpVtbl->put_FormulaAggregation(self(), value));
}
inline bool FieldBI::get_IsTotalCalculatedFromFormula() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTotalCalculatedFromFormula(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsTotalCalculatedFromFormula(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTotalCalculatedFromFormula(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FieldBI::get_NumberFormat() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_NumberFormat(self(), &result));
  return detail::TakeText(result);
}
inline void FieldBI::put_NumberFormat(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_NumberFormat(self(), in_value.get()));
}
inline std::string FieldBI::get_DisplayFormat() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DisplayFormat(self(), &result));
  return detail::TakeText(result);
}
inline void FieldBI::put_DisplayFormat(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DisplayFormat(self(), in_value.get()));
}
inline std::string FieldBI::get_Translation(std::string_view id) const {
  detail::Text in_id(id);
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Translation(self(), in_id.get(), &result));
  return detail::TakeText(result);
}
inline void FieldBI::put_Translation(std::string_view id, std::string_view value) const {
  detail::Text in_id(id);
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Translation(self(), in_id.get(), in_value.get()));
}
inline bool FieldBI::get_IsPrimaryKey() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsPrimaryKey(self(), &result));
  return result != 0;
}
inline void FieldBI::put_IsPrimaryKey(bool value) const {
  detail::Check(self()->lpVtbl->put_IsPrimaryKey(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t JoinList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Join JoinList::get_ByIndex(int32_t index) const {
  ::IJoin* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Join(reinterpret_cast<IDispatch*>(result));
}
inline Table Join::get_Table1() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_Table1(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Table Join::get_Table2() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_Table2(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Field Join::get_Field1() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_Field1(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void Join::put_Field1(const Field& value) const {
  detail::Check(self()->lpVtbl->put_Field1(self(), reinterpret_cast<::IField*>(value.get())));
}
inline Field Join::get_Field2() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_Field2(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void Join::put_Field2(const Field& value) const {
  detail::Check(self()->lpVtbl->put_Field2(self(), reinterpret_cast<::IField*>(value.get())));
}
inline ::JoinType Join::get_Type_() const {
  ::JoinType result{};
  detail::Check(self()->lpVtbl->get_Type_(self(), &result));
  return result;
}
inline void Join::put_Type_(::JoinType value) const {
  detail::Check(self()->lpVtbl->put_Type_(self(), value));
}
inline ::OperatorType Join::get_joinOperator() const {
  ::OperatorType result{};
  detail::Check(self()->lpVtbl->get_joinOperator(self(), &result));
  return result;
}
inline void Join::put_joinOperator(::OperatorType value) const {
  detail::Check(self()->lpVtbl->put_joinOperator(self(), value));
}
inline std::string Join::get_SQLText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLText(self(), &result));
  return detail::TakeText(result);
}
inline void Join::put_SQLText(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SQLText(self(), in_value.get()));
}
inline bool Join::get_IsDynamicSQLText() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDynamicSQLText(self(), &result));
  return result != 0;
}
inline void Join::put_IsDynamicSQLText(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDynamicSQLText(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void Join::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline int32_t Join::get_Color() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Color(self(), &result));
  return result;
}
inline void Join::put_Color(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Color(self(), value));
}
inline int32_t FilterList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline FilterGeneral FilterList::get_ByIndex(int32_t index) const {
  ::IFilterGeneral* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return FilterGeneral(reinterpret_cast<IDispatch*>(result));
}
inline bool FilterGeneral::get_IsNot() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsNot(self(), &result));
  return result != 0;
}
inline void FilterGeneral::put_IsNot(bool value) const {
  detail::Check(self()->lpVtbl->put_IsNot(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void FilterGeneral::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline bool FilterGeneral::get_IsGroup() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsGroup(self(), &result));
  return result != 0;
}
inline Filter FilterGeneral::get_AsFilter() const {
  ::IFilter* result{};
  detail::Check(self()->lpVtbl->get_AsFilter(self(), &result));
  return Filter(reinterpret_cast<IDispatch*>(result));
}
inline bool FilterGeneral::get_IsFilter() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFilter(self(), &result));
  return result != 0;
}
inline FilterGroup FilterGeneral::get_AsGroup() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_AsGroup(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline bool FilterGeneral::get_IsFilterReport() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFilterReport(self(), &result));
  return result != 0;
}
inline FilterReport FilterGeneral::get_AsFilterReport() const {
  ::IFilterReport* result{};
  detail::Check(self()->lpVtbl->get_AsFilterReport(self(), &result));
  return FilterReport(reinterpret_cast<IDispatch*>(result));
}
inline ::LogicalOperatorType FilterGroup::get_LogicalOperator() const {
  ::LogicalOperatorType result{};
  detail::Check(self()->lpVtbl->get_LogicalOperator(self(), &result));
  return result;
}
inline void FilterGroup::put_LogicalOperator(::LogicalOperatorType value) const {
  detail::Check(self()->lpVtbl->put_LogicalOperator(self(), value));
}
inline FilterList FilterGroup::get_FilterList() const {
  ::IFilterList* result{};
  detail::Check(self()->lpVtbl->get_FilterList(self(), &result));
  return FilterList(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup FilterGroup::AddGroup() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->AddGroup(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline Filter FilterGroup::AddFilter() const {
  ::IFilter* result{};
  detail::Check(self()->lpVtbl->AddFilter(self(), &result));
  return Filter(reinterpret_cast<IDispatch*>(result));
}
inline ::OperatorType Filter::get_FilterOperator() const {
  ::OperatorType result{};
  detail::Check(self()->lpVtbl->get_FilterOperator(self(), &result));
  return result;
}
inline void Filter::put_FilterOperator(::OperatorType value) const {
  detail::Check(self()->lpVtbl->put_FilterOperator(self(), value));
}
inline Field Filter::get_Field() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_Field(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void Filter::put_Field(const Field& value) const {
  detail::Check(self()->lpVtbl->put_Field(self(), reinterpret_cast<::IField*>(value.get())));
}
inline std::string Filter::get_Value2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value2(self(), &result));
  return detail::TakeText(result);
}
inline void Filter::put_Value2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Value2(self(), in_value.get()));
}
inline bool Filter::get_IsActive() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsActive(self(), &result));
  return result != 0;
}
inline void Filter::put_IsActive(bool value) const {
  detail::Check(self()->lpVtbl->put_IsActive(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline TextList Filter::get_Value1() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_Value1(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Filter::get_SQLText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLText(self(), &result));
  return detail::TakeText(result);
}
inline void Filter::put_SQLText(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SQLText(self(), in_value.get()));
}
inline bool Filter::get_IsAutomaticSQLText() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticSQLText(self(), &result));
  return result != 0;
}
inline void Filter::put_IsAutomaticSQLText(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticSQLText(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline Model Filter::get_SourceModel() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_SourceModel(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline ::FilterType Filter::get_type() const {
  ::FilterType result{};
  detail::Check(self()->lpVtbl->get_type(self(), &result));
  return result;
}
inline void Filter::put_type(::FilterType value) const {
  detail::Check(self()->lpVtbl->put_type(self(), value));
}
inline Field Filter::get_TargetField1() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_TargetField1(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void Filter::put_TargetField1(const Field& value) const {
  detail::Check(self()->lpVtbl->put_TargetField1(self(), reinterpret_cast<::IField*>(value.get())));
}
inline Field Filter::get_TargetField2() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_TargetField2(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void Filter::put_TargetField2(const Field& value) const {
  detail::Check(self()->lpVtbl->put_TargetField2(self(), reinterpret_cast<::IField*>(value.get())));
}
inline bool Filter::get_IsAlwaysApplied() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlwaysApplied(self(), &result));
  return result != 0;
}
inline void Filter::put_IsAlwaysApplied(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAlwaysApplied(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Filter::get_DisplayText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DisplayText(self(), &result));
  return detail::TakeText(result);
}
inline TextList Filter::get_Attribute1() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_Attribute1(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Filter::get_Attribute2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Attribute2(self(), &result));
  return detail::TakeText(result);
}
inline void Filter::put_Attribute2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Attribute2(self(), in_value.get()));
}
inline int32_t AuthorizedModelList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline AuthorizedModel AuthorizedModelList::get_ByIndex(int32_t index) const {
  ::IAuthorizedModel* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return AuthorizedModel(reinterpret_cast<IDispatch*>(result));
}
inline void AuthorizedModel::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline DistributedDirectory AuthorizedModel::get_DistributedDirectory() const {
  ::IDistributedDirectory* result{};
  detail::Check(self()->lpVtbl->get_DistributedDirectory(self(), &result));
  return DistributedDirectory(reinterpret_cast<IDispatch*>(result));
}
inline void AuthorizedModel::put_DistributedDirectory(const DistributedDirectory& value) const {
  detail::Check(self()->lpVtbl->put_DistributedDirectory(self(), reinterpret_cast<::IDistributedDirectory*>(value.get())));
}
inline Model AuthorizedModel::get_Model() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_Model(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline void AuthorizedModel::put_Model(const Model& value) const {
  detail::Check(self()->lpVtbl->put_Model(self(), reinterpret_cast<::IModel*>(value.get())));
}
inline FieldList AuthorizedModel::get_ExcludedFieldList() const {
  ::IFieldList* result{};
  detail::Check(self()->lpVtbl->get_ExcludedFieldList(self(), &result));
  return FieldList(reinterpret_cast<IDispatch*>(result));
}
inline void AuthorizedModel::ExcludeField(const FieldBI& Field) const {
  detail::Check(self()->lpVtbl->ExcludeField(self(), reinterpret_cast<::IFieldBI*>(Field.get())));
}
inline void AuthorizedModel::IncludeField(const FieldBI& Field) const {
  detail::Check(self()->lpVtbl->IncludeField(self(), reinterpret_cast<::IFieldBI*>(Field.get())));
}
inline std::string TextModel::get_SourceFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SourceFile(self(), &result));
  return detail::TakeText(result);
}
inline void TextModel::put_SourceFile(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SourceFile(self(), in_value.get()));
}
inline std::string TextModel::get_FullSourceFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FullSourceFile(self(), &result));
  return detail::TakeText(result);
}
inline std::string TextModel::get_Separator() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Separator(self(), &result));
  return detail::TakeText(result);
}
inline void TextModel::put_Separator(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Separator(self(), in_value.get()));
}
inline int32_t TextModel::get_FirstLine() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstLine(self(), &result));
  return result;
}
inline void TextModel::put_FirstLine(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FirstLine(self(), value));
}
inline int32_t TextModel::get_LabelLineNumber() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LabelLineNumber(self(), &result));
  return result;
}
inline void TextModel::put_LabelLineNumber(int32_t value) const {
  detail::Check(self()->lpVtbl->put_LabelLineNumber(self(), value));
}
inline bool TextModel::get_IsAutomaticFieldUpdate() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticFieldUpdate(self(), &result));
  return result != 0;
}
inline void TextModel::put_IsAutomaticFieldUpdate(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticFieldUpdate(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline Table TextModel::CreateTable() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->CreateTable(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline std::string ExcelModel::get_SourceFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SourceFile(self(), &result));
  return detail::TakeText(result);
}
inline void ExcelModel::put_SourceFile(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SourceFile(self(), in_value.get()));
}
inline std::string ExcelModel::get_FullSourceFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FullSourceFile(self(), &result));
  return detail::TakeText(result);
}
inline int32_t ExcelModel::get_SheetNumber() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_SheetNumber(self(), &result));
  return result;
}
inline void ExcelModel::put_SheetNumber(int32_t value) const {
  detail::Check(self()->lpVtbl->put_SheetNumber(self(), value));
}
inline std::string ExcelModel::get_SheetName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SheetName(self(), &result));
  return detail::TakeText(result);
}
inline void ExcelModel::put_SheetName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SheetName(self(), in_value.get()));
}
inline bool ExcelModel::get_IsChoiceByNumber() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsChoiceByNumber(self(), &result));
  return result != 0;
}
inline void ExcelModel::put_IsChoiceByNumber(bool value) const {
  detail::Check(self()->lpVtbl->put_IsChoiceByNumber(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t ExcelModel::get_FirstLine() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstLine(self(), &result));
  return result;
}
inline void ExcelModel::put_FirstLine(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FirstLine(self(), value));
}
inline int32_t ExcelModel::get_LabelLineNumber() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LabelLineNumber(self(), &result));
  return result;
}
inline void ExcelModel::put_LabelLineNumber(int32_t value) const {
  detail::Check(self()->lpVtbl->put_LabelLineNumber(self(), value));
}
inline bool ExcelModel::get_IsAutomaticFieldUpdate() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticFieldUpdate(self(), &result));
  return result != 0;
}
inline void ExcelModel::put_IsAutomaticFieldUpdate(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticFieldUpdate(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline Table ExcelModel::CreateTable() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->CreateTable(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline void TextList::Add(std::string_view Value) const {
  detail::Text in_Value(Value);
  detail::Check(self()->lpVtbl->Add(self(), in_Value.get()));
}
inline std::string TextList::get_ByIndex(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return detail::TakeText(result);
}
inline int32_t TextList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline void TextList::Delete(int32_t index) const {
  detail::Check(self()->lpVtbl->Delete(self(), index));
}
inline bool TextList::get_Has(std::string_view Value) const {
  detail::Text in_Value(Value);
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_Has(self(), in_Value.get(), &result));
  return result != 0;
}
inline std::string TextList::get_Value(std::string_view Key) const {
  detail::Text in_Key(Key);
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value(self(), in_Key.get(), &result));
  return detail::TakeText(result);
}
inline void TextList::put_Value(std::string_view Key, std::string_view value) const {
  detail::Text in_Key(Key);
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Value(self(), in_Key.get(), in_value.get()));
}
inline void TextList::Clear() const {
  detail::Check(self()->lpVtbl->Clear(self()));
}
inline void TextList::SetValue(std::string_view Key, std::string_view Value) const {
  detail::Text in_Key(Key);
  detail::Text in_Value(Value);
  detail::Check(self()->lpVtbl->SetValue(self(), in_Key.get(), in_Value.get()));
}
inline int32_t ProjectList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Project ProjectList::get_ByIndex(int32_t index) const {
  ::IProject* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Project(reinterpret_cast<IDispatch*>(result));
}
inline Project ProjectList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IProject* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Project(reinterpret_cast<IDispatch*>(result));
}
inline Project ProjectList::AddNew() const {
  ::IProject* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), &result));
  return Project(reinterpret_cast<IDispatch*>(result));
}
inline void ProjectList::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline void Project::Load(bool WithSplash) const {
  detail::Check(self()->lpVtbl->Load(self(), WithSplash ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Project::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Project::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline ConnectionList Project::get_ConnectionList() const {
  ::IConnectionList* result{};
  detail::Check(self()->lpVtbl->get_ConnectionList(self(), &result));
  return ConnectionList(reinterpret_cast<IDispatch*>(result));
}
inline Connection Project::get_DW() const {
  ::IConnection* result{};
  detail::Check(self()->lpVtbl->get_DW(self(), &result));
  return Connection(reinterpret_cast<IDispatch*>(result));
}
inline UserList Project::get_UserList() const {
  ::IUserList* result{};
  detail::Check(self()->lpVtbl->get_UserList(self(), &result));
  return UserList(reinterpret_cast<IDispatch*>(result));
}
inline DistributedDirectoryList Project::get_DistributedDirectoryList() const {
  ::IDistributedDirectoryList* result{};
  detail::Check(self()->lpVtbl->get_DistributedDirectoryList(self(), &result));
  return DistributedDirectoryList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Project::get_KernfoldPath() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_KernfoldPath(self(), &result));
  return detail::TakeText(result);
}
inline void Project::put_KernfoldPath(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_KernfoldPath(self(), in_value.get()));
}
inline void Project::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline std::string Project::get_NameAndKernfoldPath() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_NameAndKernfoldPath(self(), &result));
  return detail::TakeText(result);
}
inline bool Project::get_IsProjectMessenger() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsProjectMessenger(self(), &result));
  return result != 0;
}
inline ProjectMessenger Project::get_AsProjectMessenger() const {
  ::IProjectMessenger* result{};
  detail::Check(self()->lpVtbl->get_AsProjectMessenger(self(), &result));
  return ProjectMessenger(reinterpret_cast<IDispatch*>(result));
}
inline bool Project::get_IsProjectBuilder() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsProjectBuilder(self(), &result));
  return result != 0;
}
inline ProjectBuilder Project::get_AsProjectBuilder() const {
  ::IProjectBuilder* result{};
  detail::Check(self()->lpVtbl->get_AsProjectBuilder(self(), &result));
  return ProjectBuilder(reinterpret_cast<IDispatch*>(result));
}
inline bool Project::get_IsETL() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsETL(self(), &result));
  return result != 0;
}
inline void Project::put_IsETL(bool value) const {
  detail::Check(self()->lpVtbl->put_IsETL(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Project::LoadUserList() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->LoadUserList(self(), &result));
  return result != 0;
}
inline bool Project::get_IsProjectWeb() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsProjectWeb(self(), &result));
  return result != 0;
}
inline ProjectWeb Project::get_AsProjectWeb() const {
  ::IProjectWeb* result{};
  detail::Check(self()->lpVtbl->get_AsProjectWeb(self(), &result));
  return ProjectWeb(reinterpret_cast<IDispatch*>(result));
}
inline LanguageList Project::get_LanguageList() const {
  ::ILanguageList* result{};
  detail::Check(self()->lpVtbl->get_LanguageList(self(), &result));
  return LanguageList(reinterpret_cast<IDispatch*>(result));
}
inline void Project::SaveLanguageList() const {
  detail::Check(self()->lpVtbl->SaveLanguageList(self()));
}
inline I18nEntity Project::get_I18nEntity(::I18nType i18n) const {
  ::II18nEntity* result{};
  detail::Check(self()->lpVtbl->get_I18nEntity(self(), i18n, &result));
  return I18nEntity(reinterpret_cast<IDispatch*>(result));
}
inline TextList Project::get_Attributs() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_Attributs(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline void Project::SaveProperties() const {
  detail::Check(self()->lpVtbl->SaveProperties(self()));
}
inline std::string ApplicationBuilder::get_Version() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Version(self(), &result));
  return detail::TakeText(result);
}
inline ProjectList ApplicationBuilder::get_ProjectList() const {
  ::IProjectList* result{};
  detail::Check(self()->lpVtbl->get_ProjectList(self(), &result));
  return ProjectList(reinterpret_cast<IDispatch*>(result));
}
inline bool ApplicationBuilder::get_IsUsesExcel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsUsesExcel(self(), &result));
  return result != 0;
}
inline void ApplicationBuilder::put_IsUsesExcel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsUsesExcel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ProjectBuilder ApplicationBuilder::get_CurrentProject() const {
  ::IProjectBuilder* result{};
  detail::Check(self()->lpVtbl->get_CurrentProject(self(), &result));
  return ProjectBuilder(reinterpret_cast<IDispatch*>(result));
}
inline void ApplicationBuilder::put_CurrentProject(const ProjectBuilder& value) const {
  detail::Check(self()->lpVtbl->put_CurrentProject(self(), reinterpret_cast<::IProjectBuilder*>(value.get())));
}
inline std::string ApplicationBuilder::get_Publisher() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Publisher(self(), &result));
  return detail::TakeText(result);
}
inline PreferenceBuilder ApplicationBuilder::get_Preference() const {
  ::IPreferenceBuilder* result{};
  detail::Check(self()->lpVtbl->get_Preference(self(), &result));
  return PreferenceBuilder(reinterpret_cast<IDispatch*>(result));
}
inline bool ApplicationBuilder::get_IsExcelVisible() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsExcelVisible(self(), &result));
  return result != 0;
}
inline void ApplicationBuilder::put_IsExcelVisible(bool value) const {
  detail::Check(self()->lpVtbl->put_IsExcelVisible(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline Report ProjectBuilder::get_Report() const {
  ::IReport* result{};
  detail::Check(self()->lpVtbl->get_Report(self(), &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline void ProjectBuilder::LoadWithUser(bool WithSplash, const User& User) const {
  detail::Check(self()->lpVtbl->LoadWithUser(self(), WithSplash ? VARIANT_TRUE : VARIANT_FALSE, reinterpret_cast<::IUser*>(User.get())));
}
inline DistributedDirectory Report::get_DistributedDirectory() const {
  ::IDistributedDirectory* result{};
  detail::Check(self()->lpVtbl->get_DistributedDirectory(self(), &result));
  return DistributedDirectory(reinterpret_cast<IDispatch*>(result));
}
inline void Report::put_DistributedDirectory(const DistributedDirectory& value) const {
  detail::Check(self()->lpVtbl->put_DistributedDirectory(self(), reinterpret_cast<::IDistributedDirectory*>(value.get())));
}
inline Model Report::get_Model() const {
  ::IModel* result{};
  detail::Check(self()->lpVtbl->get_Model(self(), &result));
  return Model(reinterpret_cast<IDispatch*>(result));
}
inline void Report::put_Model(const Model& value) const {
  detail::Check(self()->lpVtbl->put_Model(self(), reinterpret_cast<::IModel*>(value.get())));
}
inline ::ReportType Report::get_Type_() const {
  ::ReportType result{};
  detail::Check(self()->lpVtbl->get_Type_(self(), &result));
  return result;
}
inline void Report::put_Type_(::ReportType value) const {
  detail::Check(self()->lpVtbl->put_Type_(self(), value));
}
inline FilterGroup Report::get_FilterGroupWhere() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupWhere(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline FilterGroup Report::get_FilterGroupHaving() const {
  ::IFilterGroup* result{};
  detail::Check(self()->lpVtbl->get_FilterGroupHaving(self(), &result));
  return FilterGroup(reinterpret_cast<IDispatch*>(result));
}
inline ::AlignmentType Report::get_IndicatorAlignment() const {
  ::AlignmentType result{};
  detail::Check(self()->lpVtbl->get_IndicatorAlignment(self(), &result));
  return result;
}
inline void Report::put_IndicatorAlignment(::AlignmentType value) const {
  detail::Check(self()->lpVtbl->put_IndicatorAlignment(self(), value));
}
inline ::AlignmentType Report::get_CellAlignment() const {
  ::AlignmentType result{};
  detail::Check(self()->lpVtbl->get_CellAlignment(self(), &result));
  return result;
}
inline void Report::put_CellAlignment(::AlignmentType value) const {
  detail::Check(self()->lpVtbl->put_CellAlignment(self(), value));
}
inline ::VARIANT Report::get_IsRowLabels() const {
  ::VARIANT result{};
  detail::Check(self()->lpVtbl->get_IsRowLabels(self(), &result));
  return result;
}
inline void Report::put_IsRowLabels(const VARIANT& value) const {
  detail::Check(self()->lpVtbl->put_IsRowLabels(self(), value));
}
inline bool Report::get_IsColumnLabels() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsColumnLabels(self(), &result));
  return result != 0;
}
inline void Report::put_IsColumnLabels(bool value) const {
  detail::Check(self()->lpVtbl->put_IsColumnLabels(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsIndicatorLabels() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsIndicatorLabels(self(), &result));
  return result != 0;
}
inline void Report::put_IsIndicatorLabels(bool value) const {
  detail::Check(self()->lpVtbl->put_IsIndicatorLabels(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsListingLabels() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsListingLabels(self(), &result));
  return result != 0;
}
inline void Report::put_IsListingLabels(bool value) const {
  detail::Check(self()->lpVtbl->put_IsListingLabels(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAutomaticFilter() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticFilter(self(), &result));
  return result != 0;
}
inline void Report::put_IsAutomaticFilter(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticFilter(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsZebraFormat() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsZebraFormat(self(), &result));
  return result != 0;
}
inline void Report::put_IsZebraFormat(bool value) const {
  detail::Check(self()->lpVtbl->put_IsZebraFormat(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsRunWithChart() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsRunWithChart(self(), &result));
  return result != 0;
}
inline void Report::put_IsRunWithChart(bool value) const {
  detail::Check(self()->lpVtbl->put_IsRunWithChart(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsWithoutdrawTotals() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsWithoutdrawTotals(self(), &result));
  return result != 0;
}
inline void Report::put_IsWithoutdrawTotals(bool value) const {
  detail::Check(self()->lpVtbl->put_IsWithoutdrawTotals(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsTimestamp() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTimestamp(self(), &result));
  return result != 0;
}
inline void Report::put_IsTimestamp(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTimestamp(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsResizeColumns() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsResizeColumns(self(), &result));
  return result != 0;
}
inline void Report::put_IsResizeColumns(bool value) const {
  detail::Check(self()->lpVtbl->put_IsResizeColumns(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsMergeCells() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsMergeCells(self(), &result));
  return result != 0;
}
inline void Report::put_IsMergeCells(bool value) const {
  detail::Check(self()->lpVtbl->put_IsMergeCells(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDrillUpRows() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDrillUpRows(self(), &result));
  return result != 0;
}
inline void Report::put_IsDrillUpRows(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDrillUpRows(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDrillUpColumns() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDrillUpColumns(self(), &result));
  return result != 0;
}
inline void Report::put_IsDrillUpColumns(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDrillUpColumns(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDistinct() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDistinct(self(), &result));
  return result != 0;
}
inline void Report::put_IsDistinct(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDistinct(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAssignFormat() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAssignFormat(self(), &result));
  return result != 0;
}
inline void Report::put_IsAssignFormat(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAssignFormat(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAssignDisplayFormat() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAssignDisplayFormat(self(), &result));
  return result != 0;
}
inline void Report::put_IsAssignDisplayFormat(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAssignDisplayFormat(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::get_ChartTitle() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ChartTitle(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_ChartTitle(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_ChartTitle(self(), in_value.get()));
}
inline bool Report::get_IsAreaOnEachField() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAreaOnEachField(self(), &result));
  return result != 0;
}
inline void Report::put_IsAreaOnEachField(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAreaOnEachField(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAreaWholeListing() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAreaWholeListing(self(), &result));
  return result != 0;
}
inline void Report::put_IsAreaWholeListing(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAreaWholeListing(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::get_AreaName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_AreaName(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_AreaName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_AreaName(self(), in_value.get()));
}
inline bool Report::get_IsHypertextLinks() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsHypertextLinks(self(), &result));
  return result != 0;
}
inline void Report::put_IsHypertextLinks(bool value) const {
  detail::Check(self()->lpVtbl->put_IsHypertextLinks(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDisplayAllValue() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayAllValue(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayAllValue(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayAllValue(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAutomaticDisplayFilterValues() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticDisplayFilterValues(self(), &result));
  return result != 0;
}
inline void Report::put_IsAutomaticDisplayFilterValues(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticDisplayFilterValues(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsEmptyReport() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsEmptyReport(self(), &result));
  return result != 0;
}
inline void Report::put_IsEmptyReport(bool value) const {
  detail::Check(self()->lpVtbl->put_IsEmptyReport(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAddDeleteRows() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAddDeleteRows(self(), &result));
  return result != 0;
}
inline void Report::put_IsAddDeleteRows(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAddDeleteRows(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsAddDeleteColumns() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAddDeleteColumns(self(), &result));
  return result != 0;
}
inline void Report::put_IsAddDeleteColumns(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAddDeleteColumns(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void Report::LoadFromFile(std::string_view aFile) const {
  detail::Text in_aFile(aFile);
  detail::Check(self()->lpVtbl->LoadFromFile(self(), in_aFile.get()));
}
inline void Report::SaveToFile(std::string_view aFile) const {
  detail::Text in_aFile(aFile);
  detail::Check(self()->lpVtbl->SaveToFile(self(), in_aFile.get()));
}
inline FieldReportList Report::get_RowFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_RowFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_ColumnFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_ColumnFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_IndicatorFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_IndicatorFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_ListingFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_ListingFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_CellFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_CellFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_BreakingFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_BreakingFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddRowField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddRowField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddColumnField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddColumnField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddIndicatorField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddIndicatorField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddListingField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddListingField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddCellField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddCellField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport Report::AddBreakingField(const FieldBI& SourceField) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->AddBreakingField(self(), reinterpret_cast<::IFieldBI*>(SourceField.get()), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline bool Report::get_HasReportSelected() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_HasReportSelected(self(), &result));
  return result != 0;
}
inline void Report::Load() const {
  detail::Check(self()->lpVtbl->Load(self()));
}
inline void Report::Execute(bool IsDisplayStandBy) const {
  detail::Check(self()->lpVtbl->Execute(self(), IsDisplayStandBy ? VARIANT_TRUE : VARIANT_FALSE));
}
inline CellFormat Report::get_CellFormat(::CellDispositionType CellDisposition) const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_CellFormat(self(), CellDisposition, &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline BreakingCellArray Report::CreateReport() const {
  ::IBreakingCellArray* result{};
  detail::Check(self()->lpVtbl->CreateReport(self(), &result));
  return BreakingCellArray(reinterpret_cast<IDispatch*>(result));
}
inline ::ChartType Report::get_ChartType() const {
  ::ChartType result{};
  detail::Check(self()->lpVtbl->get_ChartType(self(), &result));
  return result;
}
inline void Report::put_ChartType(::ChartType value) const {
  detail::Check(self()->lpVtbl->put_ChartType(self(), value));
}
inline ::ChartSubType Report::get_ChartSubType() const {
  ::ChartSubType result{};
  detail::Check(self()->lpVtbl->get_ChartSubType(self(), &result));
  return result;
}
inline void Report::put_ChartSubType(::ChartSubType value) const {
  detail::Check(self()->lpVtbl->put_ChartSubType(self(), value));
}
inline bool Report::get_IsChart3D() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsChart3D(self(), &result));
  return result != 0;
}
inline void Report::put_IsChart3D(bool value) const {
  detail::Check(self()->lpVtbl->put_IsChart3D(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::get_SQLText() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SQLText(self(), &result));
  return detail::TakeText(result);
}
inline bool Report::get_IsMaster() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsMaster(self(), &result));
  return result != 0;
}
inline void Report::put_IsMaster(bool value) const {
  detail::Check(self()->lpVtbl->put_IsMaster(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDetail() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDetail(self(), &result));
  return result != 0;
}
inline void Report::put_IsDetail(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDetail(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline TextList Report::get_DetailSheetList() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_DetailSheetList(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline void Report::Connect() const {
  detail::Check(self()->lpVtbl->Connect(self()));
}
inline void Report::Disconnect() const {
  detail::Check(self()->lpVtbl->Disconnect(self()));
}
inline bool Report::get_IsConnected() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsConnected(self(), &result));
  return result != 0;
}
inline std::string Report::get_DefaultConditionValue() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DefaultConditionValue(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_DefaultConditionValue(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DefaultConditionValue(self(), in_value.get()));
}
inline int32_t Report::get_RowPosition() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_RowPosition(self(), &result));
  return result;
}
inline void Report::put_RowPosition(int32_t value) const {
  detail::Check(self()->lpVtbl->put_RowPosition(self(), value));
}
inline int32_t Report::get_ColumnPosition() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_ColumnPosition(self(), &result));
  return result;
}
inline void Report::put_ColumnPosition(int32_t value) const {
  detail::Check(self()->lpVtbl->put_ColumnPosition(self(), value));
}
inline std::string Report::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline TextList Report::get_SelectedValues() const {
  ::ITextList* result{};
  detail::Check(self()->lpVtbl->get_SelectedValues(self(), &result));
  return TextList(reinterpret_cast<IDispatch*>(result));
}
inline FieldReportList Report::get_ConditionFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_ConditionFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline RecordList Report::GetRecordList() const {
  ::IRecordList* result{};
  detail::Check(self()->lpVtbl->GetRecordList(self(), &result));
  return RecordList(reinterpret_cast<IDispatch*>(result));
}
inline void Report::GetValueFromWorkbook() const {
  detail::Check(self()->lpVtbl->GetValueFromWorkbook(self()));
}
inline ::HorizontalAlignmentType Report::get_HorizontalAlignement() const {
  ::HorizontalAlignmentType result{};
  detail::Check(self()->lpVtbl->get_HorizontalAlignement(self(), &result));
  return result;
}
inline void Report::put_HorizontalAlignement(::HorizontalAlignmentType value) const {
  detail::Check(self()->lpVtbl->put_HorizontalAlignement(self(), value));
}
inline ::VerticalAlignmentType Report::get_VerticalAlignement() const {
  ::VerticalAlignmentType result{};
  detail::Check(self()->lpVtbl->get_VerticalAlignement(self(), &result));
  return result;
}
inline void Report::put_VerticalAlignement(::VerticalAlignmentType value) const {
  detail::Check(self()->lpVtbl->put_VerticalAlignement(self(), value));
}
inline std::string Report::get_Title() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Title(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_Title(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Title(self(), in_value.get()));
}
inline ::BreakingFilterDispositionType Report::get_BreakingFilterDisposition() const {
  ::BreakingFilterDispositionType result{};
  detail::Check(self()->lpVtbl->get_BreakingFilterDisposition(self(), &result));
  return result;
}
inline void Report::put_BreakingFilterDisposition(::BreakingFilterDispositionType value) const {
  detail::Check(self()->lpVtbl->put_BreakingFilterDisposition(self(), value));
}
inline CellArray Report::GetFilterBreakingAlertTab(const CellArray& Tab) const {
  ::ICellArray* result{};
  detail::Check(self()->lpVtbl->GetFilterBreakingAlertTab(self(), reinterpret_cast<::ICellArray*>(Tab.get()), &result));
  return CellArray(reinterpret_cast<IDispatch*>(result));
}
inline bool Report::get_IsDetailOf(const Report& master) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDetailOf(self(), reinterpret_cast<::IReport*>(master.get()), &result));
  return result != 0;
}
inline void Report::ZoomMasterDetail(const Record_& record) const {
  detail::Check(self()->lpVtbl->ZoomMasterDetail(self(), reinterpret_cast<::IRecord_*>(record.get())));
}
inline Record_ Report::NewRecord(std::string_view commaText) const {
  detail::Text in_commaText(commaText);
  ::IRecord_* result{};
  detail::Check(self()->lpVtbl->NewRecord(self(), in_commaText.get(), &result));
  return Record_(reinterpret_cast<IDispatch*>(result));
}
inline std::string Report::get_LoadError() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LoadError(self(), &result));
  return detail::TakeText(result);
}
inline bool Report::get_IsAnimatedChart() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAnimatedChart(self(), &result));
  return result != 0;
}
inline void Report::put_IsAnimatedChart(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAnimatedChart(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDisplayValueChart() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayValueChart(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayValueChart(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayValueChart(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::get_LabelValueMin() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LabelValueMin(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_LabelValueMin(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LabelValueMin(self(), in_value.get()));
}
inline std::string Report::get_LabelValueMax() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LabelValueMax(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_LabelValueMax(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LabelValueMax(self(), in_value.get()));
}
inline int32_t Report::get_BackChartColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_BackChartColor(self(), &result));
  return result;
}
inline void Report::put_BackChartColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_BackChartColor(self(), value));
}
inline std::string Report::get_BackChartColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_BackChartColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline bool Report::get_IsLegend() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLegend(self(), &result));
  return result != 0;
}
inline void Report::put_IsLegend(bool value) const {
  detail::Check(self()->lpVtbl->put_IsLegend(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::LegendPositionType Report::get_LegendPosition() const {
  ::LegendPositionType result{};
  detail::Check(self()->lpVtbl->get_LegendPosition(self(), &result));
  return result;
}
inline void Report::put_LegendPosition(::LegendPositionType value) const {
  detail::Check(self()->lpVtbl->put_LegendPosition(self(), value));
}
inline bool Report::get_IsDisplayAbscissaLabel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayAbscissaLabel(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayAbscissaLabel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayAbscissaLabel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDisplayOrdinateLabel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayOrdinateLabel(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayOrdinateLabel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayOrdinateLabel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t Report::get_CountDisplayAbscissaValue() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountDisplayAbscissaValue(self(), &result));
  return result;
}
inline void Report::put_CountDisplayAbscissaValue(int32_t value) const {
  detail::Check(self()->lpVtbl->put_CountDisplayAbscissaValue(self(), value));
}
inline FieldReportList Report::get_ThresholdColorFieldList() const {
  ::IFieldReportList* result{};
  detail::Check(self()->lpVtbl->get_ThresholdColorFieldList(self(), &result));
  return FieldReportList(reinterpret_cast<IDispatch*>(result));
}
inline int32_t Report::get_ChartWidth() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_ChartWidth(self(), &result));
  return result;
}
inline void Report::put_ChartWidth(int32_t value) const {
  detail::Check(self()->lpVtbl->put_ChartWidth(self(), value));
}
inline int32_t Report::get_ChartHeight() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_ChartHeight(self(), &result));
  return result;
}
inline void Report::put_ChartHeight(int32_t value) const {
  detail::Check(self()->lpVtbl->put_ChartHeight(self(), value));
}
inline std::string Report::get_DefaultDisplayValue() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DefaultDisplayValue(self(), &result));
  return detail::TakeText(result);
}
inline int32_t Report::get_ListHeight() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_ListHeight(self(), &result));
  return result;
}
inline void Report::put_ListHeight(int32_t value) const {
  detail::Check(self()->lpVtbl->put_ListHeight(self(), value));
}
inline bool Report::get_IsTitleEmpty() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTitleEmpty(self(), &result));
  return result != 0;
}
inline bool Report::get_IsDisplayLegendLabel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayLegendLabel(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayLegendLabel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayLegendLabel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDisplayAll() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayAll(self(), &result));
  return result != 0;
}
inline void Report::put_IsDisplayAll(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayAll(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::GetTimestamp() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->GetTimestamp(self(), &result));
  return detail::TakeText(result);
}
inline bool Report::IsUseCondition(std::string_view nameCondition) const {
  detail::Text in_nameCondition(nameCondition);
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->IsUseCondition(self(), in_nameCondition.get(), &result));
  return result != 0;
}
inline int32_t Report::get_Rank() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Rank(self(), &result));
  return result;
}
inline std::string Report::get_ValueMinOrdinate() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ValueMinOrdinate(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_ValueMinOrdinate(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_ValueMinOrdinate(self(), in_value.get()));
}
inline std::string Report::get_ValueMaxOrdinate() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ValueMaxOrdinate(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_ValueMaxOrdinate(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_ValueMaxOrdinate(self(), in_value.get()));
}
inline bool Report::get_IsWithTrend() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsWithTrend(self(), &result));
  return result != 0;
}
inline void Report::put_IsWithTrend(bool value) const {
  detail::Check(self()->lpVtbl->put_IsWithTrend(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Report::get_TrendValue() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_TrendValue(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_TrendValue(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_TrendValue(self(), in_value.get()));
}
inline std::string Report::get_TrendLabel() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_TrendLabel(self(), &result));
  return detail::TakeText(result);
}
inline void Report::put_TrendLabel(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_TrendLabel(self(), in_value.get()));
}
inline int32_t Report::get_TrendColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_TrendColor(self(), &result));
  return result;
}
inline void Report::put_TrendColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_TrendColor(self(), value));
}
inline std::string Report::get_TrendColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_TrendColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline void Report::CreateReportAsync() const {
  detail::Check(self()->lpVtbl->CreateReportAsync(self()));
}
inline bool Report::get_IsCreateReportAsyncBusy() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCreateReportAsyncBusy(self(), &result));
  return result != 0;
}
inline BreakingCellArray Report::get_ResultCreateReportAsync() const {
  ::IBreakingCellArray* result{};
  detail::Check(self()->lpVtbl->get_ResultCreateReportAsync(self(), &result));
  return BreakingCellArray(reinterpret_cast<IDispatch*>(result));
}
inline bool Report::get_IsFieldAreaConditionVisible() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFieldAreaConditionVisible(self(), &result));
  return result != 0;
}
inline void Report::put_IsFieldAreaConditionVisible(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFieldAreaConditionVisible(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Report::get_IsDisplayUpdateButton() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayUpdateButton(self(), &result));
  return result != 0;
}
inline bool Report::get_IsCreateReportAsyncError() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCreateReportAsyncError(self(), &result));
  return result != 0;
}
inline std::string Report::get_CreateReportAsyncErrorMessage() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_CreateReportAsyncErrorMessage(self(), &result));
  return detail::TakeText(result);
}
inline void Report::GetRecordListAsync() const {
  detail::Check(self()->lpVtbl->GetRecordListAsync(self()));
}
inline bool Report::get_IsGetRecordListAsyncBusy() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsGetRecordListAsyncBusy(self(), &result));
  return result != 0;
}
inline bool Report::get_IsGetRecordListAsyncError() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsGetRecordListAsyncError(self(), &result));
  return result != 0;
}
inline std::string Report::get_GetRecordListAsyncErrorMessage() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_GetRecordListAsyncErrorMessage(self(), &result));
  return detail::TakeText(result);
}
inline RecordList Report::get_ResultGetRecordListAsync() const {
  ::IRecordList* result{};
  detail::Check(self()->lpVtbl->get_ResultGetRecordListAsync(self(), &result));
  return RecordList(reinterpret_cast<IDispatch*>(result));
}
inline int32_t Report::get_Margin() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Margin(self(), &result));
  return result;
}
inline void Report::put_Margin(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Margin(self(), value));
}
inline bool Report::get_IsMultiReport() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsMultiReport(self(), &result));
  return result != 0;
}
inline ReportList Report::get_SubReportList() const {
  ::IReportList* result{};
  detail::Check(self()->lpVtbl->get_SubReportList(self(), &result));
  return ReportList(reinterpret_cast<IDispatch*>(result));
}
inline bool Report::get_IsResizeRows() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsResizeRows(self(), &result));
  return result != 0;
}
inline void Report::put_IsResizeRows(bool value) const {
  detail::Check(self()->lpVtbl->put_IsResizeRows(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsChecked() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsChecked(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsChecked(bool value) const {
  detail::Check(self()->lpVtbl->put_IsChecked(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsFixDisplayOccurrenceWithoutValue() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFixDisplayOccurrenceWithoutValue(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsFixDisplayOccurrenceWithoutValue(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFixDisplayOccurrenceWithoutValue(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsCalculated() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCalculated(self(), &result));
  return result != 0;
}
inline bool FieldReport::get_IsSymbol() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsSymbol(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsSymbol(bool value) const {
  detail::Check(self()->lpVtbl->put_IsSymbol(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsDisplayBreaking() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayBreaking(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsDisplayBreaking(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayBreaking(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsHideFirstElement() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsHideFirstElement(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsHideFirstElement(bool value) const {
  detail::Check(self()->lpVtbl->put_IsHideFirstElement(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsCalculatedBySpreadsheet() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCalculatedBySpreadsheet(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsCalculatedBySpreadsheet(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCalculatedBySpreadsheet(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::FieldReportFunctionType FieldReport::get_Function_() const {
  ::FieldReportFunctionType result{};
  detail::Check(self()->lpVtbl->get_Function_(self(), &result));
  return result;
}
inline ::BreakingType FieldReport::get_Breaking() const {
  ::BreakingType result{};
  detail::Check(self()->lpVtbl->get_Breaking(self(), &result));
  return result;
}
inline void FieldReport::put_Breaking(::BreakingType value) const {
  detail::Check(self()->lpVtbl->put_Breaking(self(), value));
}
inline ::TotalPositionType FieldReport::get_TotalPosition() const {
  ::TotalPositionType result{};
  detail::Check(self()->lpVtbl->get_TotalPosition(self(), &result));
  return result;
}
inline void FieldReport::put_TotalPosition(::TotalPositionType value) const {
  detail::Check(self()->lpVtbl->put_TotalPosition(self(), value));
}
inline std::string FieldReport::get_Coefficient() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Coefficient(self(), &result));
  return detail::TakeText(result);
}
inline void FieldReport::put_Coefficient(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Coefficient(self(), in_value.get()));
}
inline CellFormat FieldReport::get_CellFormat() const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_CellFormat(self(), &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline bool FieldReport::get_IsRanking() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsRanking(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsRanking(bool value) const {
  detail::Check(self()->lpVtbl->put_IsRanking(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline FieldReport FieldReport::get_RankingIndicator() const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_RankingIndicator(self(), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline void FieldReport::put_RankingIndicator(const FieldReport& value) const {
  detail::Check(self()->lpVtbl->put_RankingIndicator(self(), reinterpret_cast<::IFieldReport*>(value.get())));
}
inline ::SortType FieldReport::get_RankingSort() const {
  ::SortType result{};
  detail::Check(self()->lpVtbl->get_RankingSort(self(), &result));
  return result;
}
inline void FieldReport::put_RankingSort(::SortType value) const {
  detail::Check(self()->lpVtbl->put_RankingSort(self(), value));
}
inline ::RankingType FieldReport::get_RankingType() const {
  ::RankingType result{};
  detail::Check(self()->lpVtbl->get_RankingType(self(), &result));
  return result;
}
inline void FieldReport::put_RankingType(::RankingType value) const {
  detail::Check(self()->lpVtbl->put_RankingType(self(), value));
}
inline std::string FieldReport::get_RankingValue() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RankingValue(self(), &result));
  return detail::TakeText(result);
}
inline void FieldReport::put_RankingValue(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RankingValue(self(), in_value.get()));
}
inline bool FieldReport::get_IsRankingOtherGroup() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsRankingOtherGroup(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsRankingOtherGroup(bool value) const {
  detail::Check(self()->lpVtbl->put_IsRankingOtherGroup(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FieldReport::get_RankingOtherGroupLabel() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RankingOtherGroupLabel(self(), &result));
  return detail::TakeText(result);
}
inline void FieldReport::put_RankingOtherGroupLabel(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_RankingOtherGroupLabel(self(), in_value.get()));
}
inline Alert FieldReport::get_Alert1() const {
  ::IAlert* result{};
  detail::Check(self()->lpVtbl->get_Alert1(self(), &result));
  return Alert(reinterpret_cast<IDispatch*>(result));
}
inline Alert FieldReport::get_Alert2() const {
  ::IAlert* result{};
  detail::Check(self()->lpVtbl->get_Alert2(self(), &result));
  return Alert(reinterpret_cast<IDispatch*>(result));
}
inline Alert FieldReport::get_Alert3() const {
  ::IAlert* result{};
  detail::Check(self()->lpVtbl->get_Alert3(self(), &result));
  return Alert(reinterpret_cast<IDispatch*>(result));
}
inline bool FieldReport::get_IsAlertActive() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlertActive(self(), &result));
  return result != 0;
}
inline bool FieldReport::get_IsAlertOnTotal() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlertOnTotal(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsAlertOnTotal(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAlertOnTotal(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsFormatOnTotal() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFormatOnTotal(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsFormatOnTotal(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFormatOnTotal(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t FieldReport::get_ThresholdColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_ThresholdColor(self(), &result));
  return result;
}
inline void FieldReport::put_ThresholdColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_ThresholdColor(self(), value));
}
inline std::string FieldReport::get_ThresholdColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ThresholdColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline bool FieldReport::get_IsDrillUpDown() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDrillUpDown(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsDrillUpDown(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDrillUpDown(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FieldReport::get_UniqueID() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_UniqueID(self(), &result));
  return detail::TakeText(result);
}
inline bool FieldReport::get_IsDisplayZero() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayZero(self(), &result));
  return result != 0;
}
inline void FieldReport::put_IsDisplayZero(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayZero(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool FieldReport::get_IsCellFormatActive() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellFormatActive(self(), &result));
  return result != 0;
}
inline bool FieldReport::get_IsAlert1Active() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert1Active(self(), &result));
  return result != 0;
}
inline bool FieldReport::get_IsAlert2Active() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert2Active(self(), &result));
  return result != 0;
}
inline bool FieldReport::get_IsAlert3Active() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert3Active(self(), &result));
  return result != 0;
}
inline CellFormat FieldReport::get_FormatAlert1() const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_FormatAlert1(self(), &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline CellFormat FieldReport::get_FormatAlert2() const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_FormatAlert2(self(), &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline CellFormat FieldReport::get_FormatAlert3() const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_FormatAlert3(self(), &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline int32_t FieldReport::get_Width() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Width(self(), &result));
  return result;
}
inline void FieldReport::put_Width(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Width(self(), value));
}
inline int32_t FieldReport::get_Height() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Height(self(), &result));
  return result;
}
inline void FieldReport::put_Height(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Height(self(), value));
}
inline TransfoWizard FieldReport::get_TransfoWizard() const {
  ::ITransfoWizard* result{};
  detail::Check(self()->lpVtbl->get_TransfoWizard(self(), &result));
  return TransfoWizard(reinterpret_cast<IDispatch*>(result));
}
inline int32_t FieldReportList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline FieldReport FieldReportList::get_ByIndex(int32_t index) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport FieldReportList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport FieldReportList::get_BySQLName(std::string_view SQLName) const {
  detail::Text in_SQLName(SQLName);
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_BySQLName(self(), in_SQLName.get(), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline FieldReport FieldReportList::get_ConditionByFonction(::FieldReportFunctionType fonction) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_ConditionByFonction(self(), fonction, &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline int32_t FieldReportList::get_CountCheckedVisible() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountCheckedVisible(self(), &result));
  return result;
}
inline FieldReport FieldReportList::get_CheckedVisibleByIndex(int32_t index) const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_CheckedVisibleByIndex(self(), index, &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline bool CellFormat::get_IsActive() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsActive(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsActive(bool value) const {
  detail::Check(self()->lpVtbl->put_IsActive(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::HorizontalAlignmentType CellFormat::get_HorizontalAlignment() const {
  ::HorizontalAlignmentType result{};
  detail::Check(self()->lpVtbl->get_HorizontalAlignment(self(), &result));
  return result;
}
inline void CellFormat::put_HorizontalAlignment(::HorizontalAlignmentType value) const {
  detail::Check(self()->lpVtbl->put_HorizontalAlignment(self(), value));
}
inline ::VerticalAlignmentType CellFormat::get_VerticalAlignment() const {
  ::VerticalAlignmentType result{};
  detail::Check(self()->lpVtbl->get_VerticalAlignment(self(), &result));
  return result;
}
inline void CellFormat::put_VerticalAlignment(::VerticalAlignmentType value) const {
  detail::Check(self()->lpVtbl->put_VerticalAlignment(self(), value));
}
inline bool CellFormat::get_IsAutomaticNewLine() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutomaticNewLine(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsAutomaticNewLine(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutomaticNewLine(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::OrientationType CellFormat::get_Orientation() const {
  ::OrientationType result{};
  detail::Check(self()->lpVtbl->get_Orientation(self(), &result));
  return result;
}
inline void CellFormat::put_Orientation(::OrientationType value) const {
  detail::Check(self()->lpVtbl->put_Orientation(self(), value));
}
inline int32_t CellFormat::get_Degrees() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Degrees(self(), &result));
  return result;
}
inline void CellFormat::put_Degrees(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Degrees(self(), value));
}
inline std::string CellFormat::get_FontName() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FontName(self(), &result));
  return detail::TakeText(result);
}
inline void CellFormat::put_FontName(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FontName(self(), in_value.get()));
}
inline bool CellFormat::get_IsItalic() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsItalic(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsItalic(bool value) const {
  detail::Check(self()->lpVtbl->put_IsItalic(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool CellFormat::get_IsBold() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsBold(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsBold(bool value) const {
  detail::Check(self()->lpVtbl->put_IsBold(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool CellFormat::get_IsUnderline() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsUnderline(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsUnderline(bool value) const {
  detail::Check(self()->lpVtbl->put_IsUnderline(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool CellFormat::get_IsStrikeOut() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsStrikeOut(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsStrikeOut(bool value) const {
  detail::Check(self()->lpVtbl->put_IsStrikeOut(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t CellFormat::get_FontSize() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FontSize(self(), &result));
  return result;
}
inline void CellFormat::put_FontSize(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FontSize(self(), value));
}
inline int32_t CellFormat::get_BackColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_BackColor(self(), &result));
  return result;
}
inline void CellFormat::put_BackColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_BackColor(self(), value));
}
inline std::string CellFormat::get_NatifFormat() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_NatifFormat(self(), &result));
  return detail::TakeText(result);
}
inline void CellFormat::put_NatifFormat(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_NatifFormat(self(), in_value.get()));
}
inline std::string CellFormat::get_LocalFormat() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LocalFormat(self(), &result));
  return detail::TakeText(result);
}
inline bool CellFormat::get_IsActiveBorder() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsActiveBorder(self(), &result));
  return result != 0;
}
inline void CellFormat::put_IsActiveBorder(bool value) const {
  detail::Check(self()->lpVtbl->put_IsActiveBorder(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::BorderWeightType CellFormat::get_TopBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_TopBorder(self(), &result));
  return result;
}
inline void CellFormat::put_TopBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_TopBorder(self(), value));
}
inline ::BorderWeightType CellFormat::get_BottomBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_BottomBorder(self(), &result));
  return result;
}
inline void CellFormat::put_BottomBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_BottomBorder(self(), value));
}
inline ::BorderWeightType CellFormat::get_LeftBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_LeftBorder(self(), &result));
  return result;
}
inline void CellFormat::put_LeftBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_LeftBorder(self(), value));
}
inline ::BorderWeightType CellFormat::get_RightBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_RightBorder(self(), &result));
  return result;
}
inline void CellFormat::put_RightBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_RightBorder(self(), value));
}
inline ::BorderWeightType CellFormat::get_InnerVerticalBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_InnerVerticalBorder(self(), &result));
  return result;
}
inline void CellFormat::put_InnerVerticalBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_InnerVerticalBorder(self(), value));
}
inline ::BorderWeightType CellFormat::get_InnerHorizontalBorder() const {
  ::BorderWeightType result{};
  detail::Check(self()->lpVtbl->get_InnerHorizontalBorder(self(), &result));
  return result;
}
inline void CellFormat::put_InnerHorizontalBorder(::BorderWeightType value) const {
  detail::Check(self()->lpVtbl->put_InnerHorizontalBorder(self(), value));
}
inline int32_t CellFormat::get_FontColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FontColor(self(), &result));
  return result;
}
inline void CellFormat::put_FontColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FontColor(self(), value));
}
inline std::string CellFormat::get_BackColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_BackColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline std::string CellFormat::get_FontColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FontColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline int32_t CellFormat::get_BorderColor() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_BorderColor(self(), &result));
  return result;
}
inline void CellFormat::put_BorderColor(int32_t value) const {
  detail::Check(self()->lpVtbl->put_BorderColor(self(), value));
}
inline std::string CellFormat::get_BorderColorHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_BorderColorHTML(self(), &result));
  return detail::TakeText(result);
}
inline std::string Cell::get_Value() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value(self(), &result));
  return detail::TakeText(result);
}
inline ::CellDispositionType Cell::get_Disposition() const {
  ::CellDispositionType result{};
  detail::Check(self()->lpVtbl->get_Disposition(self(), &result));
  return result;
}
inline std::string Cell::get_RecordValue(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RecordValue(self(), index, &result));
  return detail::TakeText(result);
}
inline FieldReport Cell::get_Field() const {
  ::IFieldReport* result{};
  detail::Check(self()->lpVtbl->get_Field(self(), &result));
  return FieldReport(reinterpret_cast<IDispatch*>(result));
}
inline bool Cell::get_IsAlert1Enabled() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert1Enabled(self(), &result));
  return result != 0;
}
inline bool Cell::get_IsAlert2Enabled() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert2Enabled(self(), &result));
  return result != 0;
}
inline bool Cell::get_IsAlert3Enabled() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAlert3Enabled(self(), &result));
  return result != 0;
}
inline Record_ Cell::get_record() const {
  ::IRecord_* result{};
  detail::Check(self()->lpVtbl->get_record(self(), &result));
  return Record_(reinterpret_cast<IDispatch*>(result));
}
inline std::string Cell::get_FieldUniqueID() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FieldUniqueID(self(), &result));
  return detail::TakeText(result);
}
inline Cell CellArray::get_Cell(int32_t Row, int32_t Column) const {
  ::ICell* result{};
  detail::Check(self()->lpVtbl->get_Cell(self(), Row, Column, &result));
  return Cell(reinterpret_cast<IDispatch*>(result));
}
inline int32_t CellArray::get_CountRow() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountRow(self(), &result));
  return result;
}
inline int32_t CellArray::get_CountColumn() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountColumn(self(), &result));
  return result;
}
inline int32_t CellArray::get_CountBreaking() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountBreaking(self(), &result));
  return result;
}
inline std::string CellArray::get_BreakingValue(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_BreakingValue(self(), index, &result));
  return detail::TakeText(result);
}
inline MergeList CellArray::get_MergeList() const {
  ::IMergeList* result{};
  detail::Check(self()->lpVtbl->get_MergeList(self(), &result));
  return MergeList(reinterpret_cast<IDispatch*>(result));
}
inline bool CellArray::get_IsCellNull(int32_t Row, int32_t Column) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellNull(self(), Row, Column, &result));
  return result != 0;
}
inline ::CellDispositionType CellArray::get_CellDisposition(int32_t Row, int32_t Column) const {
  ::CellDispositionType result{};
  detail::Check(self()->lpVtbl->get_CellDisposition(self(), Row, Column, &result));
  return result;
}
inline Record_ CellArray::get_CellRecord(int32_t Row, int32_t Column) const {
  ::IRecord_* result{};
  detail::Check(self()->lpVtbl->get_CellRecord(self(), Row, Column, &result));
  return Record_(reinterpret_cast<IDispatch*>(result));
}
inline std::string CellArray::get_CellValue(int32_t Row, int32_t Column) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_CellValue(self(), Row, Column, &result));
  return detail::TakeText(result);
}
inline std::string CellArray::get_CellFieldUniqueID(int32_t Row, int32_t Column) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_CellFieldUniqueID(self(), Row, Column, &result));
  return detail::TakeText(result);
}
inline bool CellArray::get_IsCellAlert1Enabled(int32_t Row, int32_t Column) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellAlert1Enabled(self(), Row, Column, &result));
  return result != 0;
}
inline bool CellArray::get_IsCellAlert2Enabled(int32_t Row, int32_t Column) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellAlert2Enabled(self(), Row, Column, &result));
  return result != 0;
}
inline bool CellArray::get_IsCellAlert3Enabled(int32_t Row, int32_t Column) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellAlert3Enabled(self(), Row, Column, &result));
  return result != 0;
}
inline bool CellArray::get_IsCellRecordNull(int32_t Row, int32_t Column) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCellRecordNull(self(), Row, Column, &result));
  return result != 0;
}
inline std::string CellArray::get_CellRecordValue(int32_t Row, int32_t Column, int32_t IndexValue) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_CellRecordValue(self(), Row, Column, IndexValue, &result));
  return detail::TakeText(result);
}
inline int32_t CellArray::get_CellRecordCountValue(int32_t Row, int32_t Column) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CellRecordCountValue(self(), Row, Column, &result));
  return result;
}
inline int32_t BreakingCellArray::get_CountBreaking() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountBreaking(self(), &result));
  return result;
}
inline CellArray BreakingCellArray::get_CellArray(int32_t index) const {
  ::ICellArray* result{};
  detail::Check(self()->lpVtbl->get_CellArray(self(), index, &result));
  return CellArray(reinterpret_cast<IDispatch*>(result));
}
inline int32_t FieldBIList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline FieldBI FieldBIList::get_ByIndex(int32_t index) const {
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline FieldBI FieldBIList::get_ByName(std::string_view name, bool ExcludeGroup) const {
  detail::Text in_name(name);
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), ExcludeGroup ? VARIANT_TRUE : VARIANT_FALSE, &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline FieldBI FieldBIList::get_BySQLName(std::string_view SQLName) const {
  detail::Text in_SQLName(SQLName);
  ::IFieldBI* result{};
  detail::Check(self()->lpVtbl->get_BySQLName(self(), in_SQLName.get(), &result));
  return FieldBI(reinterpret_cast<IDispatch*>(result));
}
inline std::string ApplicationMessenger::get_Version() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Version(self(), &result));
  return detail::TakeText(result);
}
inline ProjectList ApplicationMessenger::get_ProjectList() const {
  ::IProjectList* result{};
  detail::Check(self()->lpVtbl->get_ProjectList(self(), &result));
  return ProjectList(reinterpret_cast<IDispatch*>(result));
}
inline ProjectMessenger ApplicationMessenger::get_CurrentProject() const {
  ::IProjectMessenger* result{};
  detail::Check(self()->lpVtbl->get_CurrentProject(self(), &result));
  return ProjectMessenger(reinterpret_cast<IDispatch*>(result));
}
inline void ApplicationMessenger::put_CurrentProject(const ProjectMessenger& value) const {
  detail::Check(self()->lpVtbl->put_CurrentProject(self(), reinterpret_cast<::IProjectMessenger*>(value.get())));
}
inline std::string ApplicationMessenger::get_Publisher() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Publisher(self(), &result));
  return detail::TakeText(result);
}
inline DiffusionList ProjectMessenger::get_DiffusionList() const {
  ::IDiffusionList* result{};
  detail::Check(self()->lpVtbl->get_DiffusionList(self(), &result));
  return DiffusionList(reinterpret_cast<IDispatch*>(result));
}
inline std::string ProjectMessenger::get_Sender() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Sender(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_Sender(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Sender(self(), in_value.get()));
}
inline std::string ProjectMessenger::get_SMTPServer() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SMTPServer(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_SMTPServer(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SMTPServer(self(), in_value.get()));
}
inline void ProjectMessenger::put_SMTPPassword(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SMTPPassword(self(), in_value.get()));
}
inline bool ProjectMessenger::get_IsNeedAuthenticated() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsNeedAuthenticated(self(), &result));
  return result != 0;
}
inline void ProjectMessenger::put_IsNeedAuthenticated(bool value) const {
  detail::Check(self()->lpVtbl->put_IsNeedAuthenticated(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void ProjectMessenger::SaveOptions() const {
  detail::Check(self()->lpVtbl->SaveOptions(self()));
}
inline bool ProjectMessenger::IsSMTPConnectionSucceded(std::string& Message) const {
  ::BSTR out_Message{};
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->IsSMTPConnectionSucceded(self(), &out_Message, &result));
  Message = detail::TakeText(out_Message);
  return result != 0;
}
inline std::string ProjectMessenger::get_SMTPUser() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SMTPUser(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_SMTPUser(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SMTPUser(self(), in_value.get()));
}
inline int32_t ProjectMessenger::get_SMTPPort() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_SMTPPort(self(), &result));
  return result;
}
inline void ProjectMessenger::put_SMTPPort(int32_t value) const {
  detail::Check(self()->lpVtbl->put_SMTPPort(self(), value));
}
inline void ProjectMessenger::InitializePDF() const {
  detail::Check(self()->lpVtbl->InitializePDF(self()));
}
inline void ProjectMessenger::FinalizePDF() const {
  detail::Check(self()->lpVtbl->FinalizePDF(self()));
}
inline void ProjectMessenger::GetEmailFromActiveDirectory() const {
  detail::Check(self()->lpVtbl->GetEmailFromActiveDirectory(self()));
}
inline void ProjectMessenger::put_FTPPasswordCenter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPPasswordCenter(self(), in_value.get()));
}
inline std::string ProjectMessenger::get_FTPFolderCenter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPFolderCenter(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_FTPFolderCenter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPFolderCenter(self(), in_value.get()));
}
inline std::string ProjectMessenger::get_FTPServerCenter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPServerCenter(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_FTPServerCenter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPServerCenter(self(), in_value.get()));
}
inline std::string ProjectMessenger::get_FTPUserCenter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPUserCenter(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_FTPUserCenter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPUserCenter(self(), in_value.get()));
}
inline std::string ProjectMessenger::get_LocalFolderCenter() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LocalFolderCenter(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectMessenger::put_LocalFolderCenter(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_LocalFolderCenter(self(), in_value.get()));
}
inline ::AccessCenterType ProjectMessenger::get_AccessCenter() const {
  ::AccessCenterType result{};
  detail::Check(self()->lpVtbl->get_AccessCenter(self(), &result));
  return result;
}
inline void ProjectMessenger::put_AccessCenter(::AccessCenterType value) const {
  detail::Check(self()->lpVtbl->put_AccessCenter(self(), value));
}
inline std::string Diffusion::get_SourceFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_SourceFile(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_SourceFile(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_SourceFile(self(), in_value.get()));
}
inline ::FrequencyType Diffusion::get_UpdateFrequency() const {
  ::FrequencyType result{};
  detail::Check(self()->lpVtbl->get_UpdateFrequency(self(), &result));
  return result;
}
inline void Diffusion::put_UpdateFrequency(::FrequencyType value) const {
  detail::Check(self()->lpVtbl->put_UpdateFrequency(self(), value));
}
inline ::DATE Diffusion::get_UpdateDate() const {
  ::DATE result{};
  detail::Check(self()->lpVtbl->get_UpdateDate(self(), &result));
  return result;
}
inline void Diffusion::put_UpdateDate(::DATE value) const {
  detail::Check(self()->lpVtbl->put_UpdateDate(self(), value));
}
inline bool Diffusion::get_HasWarning() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_HasWarning(self(), &result));
  return result != 0;
}
inline void Diffusion::put_HasWarning(bool value) const {
  detail::Check(self()->lpVtbl->put_HasWarning(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Diffusion::get_DestinationFolder() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DestinationFolder(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_DestinationFolder(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DestinationFolder(self(), in_value.get()));
}
inline std::string Diffusion::get_DestinationFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DestinationFile(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_DestinationFile(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DestinationFile(self(), in_value.get()));
}
inline bool Diffusion::get_IsExcel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsExcel(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsExcel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsExcel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsHTML() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsHTML(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsHTML(bool value) const {
  detail::Check(self()->lpVtbl->put_IsHTML(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsPDF() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsPDF(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsPDF(bool value) const {
  detail::Check(self()->lpVtbl->put_IsPDF(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsLocalNetwork() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLocalNetwork(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsLocalNetwork(bool value) const {
  detail::Check(self()->lpVtbl->put_IsLocalNetwork(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsEmail() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsEmail(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsEmail(bool value) const {
  detail::Check(self()->lpVtbl->put_IsEmail(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline UserList Diffusion::get_RecipientList() const {
  ::IUserList* result{};
  detail::Check(self()->lpVtbl->get_RecipientList(self(), &result));
  return UserList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Diffusion::get_EmailSubject() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_EmailSubject(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_EmailSubject(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_EmailSubject(self(), in_value.get()));
}
inline std::string Diffusion::get_EmailBody() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_EmailBody(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_EmailBody(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_EmailBody(self(), in_value.get()));
}
inline bool Diffusion::get_IsFTP() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsFTP(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsFTP(bool value) const {
  detail::Check(self()->lpVtbl->put_IsFTP(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsExecutable() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsExecutable(self(), &result));
  return result != 0;
}
inline std::string Diffusion::get_WarningSheet() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_WarningSheet(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_WarningSheet(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_WarningSheet(self(), in_value.get()));
}
inline std::string Diffusion::get_WarningCell() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_WarningCell(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_WarningCell(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_WarningCell(self(), in_value.get()));
}
inline std::string Diffusion::get_FTPServer() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPServer(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_FTPServer(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPServer(self(), in_value.get()));
}
inline std::string Diffusion::get_FTPUser() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPUser(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_FTPUser(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPUser(self(), in_value.get()));
}
inline void Diffusion::put_FTPPassword(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPPassword(self(), in_value.get()));
}
inline std::string Diffusion::get_FTPFolder() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPFolder(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_FTPFolder(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPFolder(self(), in_value.get()));
}
inline std::string Diffusion::get_FTPFile() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_FTPFile(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_FTPFile(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_FTPFile(self(), in_value.get()));
}
inline void Diffusion::Execute() const {
  detail::Check(self()->lpVtbl->Execute(self()));
}
inline void Diffusion::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline void Diffusion::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline std::string Diffusion::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline void Diffusion::AddRecipient(const User& User) const {
  detail::Check(self()->lpVtbl->AddRecipient(self(), reinterpret_cast<::IUser*>(User.get())));
}
inline void Diffusion::RemoveRecipient(const User& User) const {
  detail::Check(self()->lpVtbl->RemoveRecipient(self(), reinterpret_cast<::IUser*>(User.get())));
}
inline bool Diffusion::get_IsCSV() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCSV(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsCSV(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCSV(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsExcelWithoutData() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsExcelWithoutData(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsExcelWithoutData(bool value) const {
  detail::Check(self()->lpVtbl->put_IsExcelWithoutData(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsCenter() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsCenter(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsCenter(bool value) const {
  detail::Check(self()->lpVtbl->put_IsCenter(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Diffusion::get_IsMHT() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsMHT(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsMHT(bool value) const {
  detail::Check(self()->lpVtbl->put_IsMHT(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Diffusion::get_Owner() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Owner(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_Owner(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Owner(self(), in_value.get()));
}
inline std::string Diffusion::get_folder() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_folder(self(), &result));
  return detail::TakeText(result);
}
inline void Diffusion::put_folder(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_folder(self(), in_value.get()));
}
inline ::FileFTPTransferType Diffusion::get_FileFTPTransferType() const {
  ::FileFTPTransferType result{};
  detail::Check(self()->lpVtbl->get_FileFTPTransferType(self(), &result));
  return result;
}
inline void Diffusion::put_FileFTPTransferType(::FileFTPTransferType value) const {
  detail::Check(self()->lpVtbl->put_FileFTPTransferType(self(), value));
}
inline bool Diffusion::get_IsAttached() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAttached(self(), &result));
  return result != 0;
}
inline void Diffusion::put_IsAttached(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAttached(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline int32_t Diffusion::get_FTPPort() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FTPPort(self(), &result));
  return result;
}
inline void Diffusion::put_FTPPort(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FTPPort(self(), value));
}
inline Diffusion DiffusionList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IDiffusion* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Diffusion(reinterpret_cast<IDispatch*>(result));
}
inline Diffusion DiffusionList::get_ByIndex(int32_t index) const {
  ::IDiffusion* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Diffusion(reinterpret_cast<IDispatch*>(result));
}
inline int32_t DiffusionList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Diffusion DiffusionList::AddNew(std::string_view name) const {
  detail::Text in_name(name);
  ::IDiffusion* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), in_name.get(), &result));
  return Diffusion(reinterpret_cast<IDispatch*>(result));
}
inline std::string Query::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Query::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline TableList Query::get_TableList() const {
  ::ITableList* result{};
  detail::Check(self()->lpVtbl->get_TableList(self(), &result));
  return TableList(reinterpret_cast<IDispatch*>(result));
}
inline void Query::AddTable(const Table& aTable) const {
  detail::Check(self()->lpVtbl->AddTable(self(), reinterpret_cast<::ITable*>(aTable.get())));
}
inline void Query::RemoveTable(const Table& aTable) const {
  detail::Check(self()->lpVtbl->RemoveTable(self(), reinterpret_cast<::ITable*>(aTable.get())));
}
inline void Query::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline Query QueryList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IQuery* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Query(reinterpret_cast<IDispatch*>(result));
}
inline Query QueryList::get_ByIndex(int32_t index) const {
  ::IQuery* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Query(reinterpret_cast<IDispatch*>(result));
}
inline int32_t QueryList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Table VirtualLink::get_Table1() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_Table1(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Table VirtualLink::get_Table2() const {
  ::ITable* result{};
  detail::Check(self()->lpVtbl->get_Table2(self(), &result));
  return Table(reinterpret_cast<IDispatch*>(result));
}
inline Field VirtualLink::get_Field1() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_Field1(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void VirtualLink::put_Field1(const Field& value) const {
  detail::Check(self()->lpVtbl->put_Field1(self(), reinterpret_cast<::IField*>(value.get())));
}
inline Field VirtualLink::get_Field2() const {
  ::IField* result{};
  detail::Check(self()->lpVtbl->get_Field2(self(), &result));
  return Field(reinterpret_cast<IDispatch*>(result));
}
inline void VirtualLink::put_Field2(const Field& value) const {
  detail::Check(self()->lpVtbl->put_Field2(self(), reinterpret_cast<::IField*>(value.get())));
}
inline void VirtualLink::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline VirtualLink VirtualLinkList::get_ByIndex(int32_t index) const {
  ::IVirtualLink* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return VirtualLink(reinterpret_cast<IDispatch*>(result));
}
inline int32_t VirtualLinkList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline bool FilterReport::get_IsNew() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsNew(self(), &result));
  return result != 0;
}
inline void FilterReport::put_IsNew(bool value) const {
  detail::Check(self()->lpVtbl->put_IsNew(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FilterReport::get_Label() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Label(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_Label(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Label(self(), in_value.get()));
}
inline bool FilterReport::get_IsDisplayed() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayed(self(), &result));
  return result != 0;
}
inline void FilterReport::put_IsDisplayed(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayed(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FilterReport::get_List1() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_List1(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_List1(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_List1(self(), in_value.get()));
}
inline std::string FilterReport::get_List2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_List2(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_List2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_List2(self(), in_value.get()));
}
inline std::string FilterReport::get_Prompt() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Prompt(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_Prompt(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Prompt(self(), in_value.get()));
}
inline bool FilterReport::get_IsAll() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAll(self(), &result));
  return result != 0;
}
inline void FilterReport::put_IsAll(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAll(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string FilterReport::get_DefaultValue1() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DefaultValue1(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_DefaultValue1(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DefaultValue1(self(), in_value.get()));
}
inline std::string FilterReport::get_DefaultValue2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DefaultValue2(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_DefaultValue2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_DefaultValue2(self(), in_value.get()));
}
inline std::string FilterReport::get_Area1() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Area1(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_Area1(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Area1(self(), in_value.get()));
}
inline std::string FilterReport::get_Area2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Area2(self(), &result));
  return detail::TakeText(result);
}
inline void FilterReport::put_Area2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Area2(self(), in_value.get()));
}
inline std::string ApplicationIntake::get_Version() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Version(self(), &result));
  return detail::TakeText(result);
}
inline ProjectList ApplicationIntake::get_ProjectList() const {
  ::IProjectList* result{};
  detail::Check(self()->lpVtbl->get_ProjectList(self(), &result));
  return ProjectList(reinterpret_cast<IDispatch*>(result));
}
inline std::string ApplicationIntake::get_Publisher() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Publisher(self(), &result));
  return detail::TakeText(result);
}
inline bool PreferenceData::get_IsDisplayFieldToolTip() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayFieldToolTip(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsDisplayFieldToolTip(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayFieldToolTip(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsAllowModifyField() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAllowModifyField(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsAllowModifyField(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAllowModifyField(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsDeleteInRecycleBin() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDeleteInRecycleBin(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsDeleteInRecycleBin(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDeleteInRecycleBin(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsTargetTreeOpen() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTargetTreeOpen(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsTargetTreeOpen(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTargetTreeOpen(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsAskForDelete() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAskForDelete(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsAskForDelete(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAskForDelete(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsAutoRefreshFileModel() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsAutoRefreshFileModel(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsAutoRefreshFileModel(bool value) const {
  detail::Check(self()->lpVtbl->put_IsAutoRefreshFileModel(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsKeepSQLName() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsKeepSQLName(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsKeepSQLName(bool value) const {
  detail::Check(self()->lpVtbl->put_IsKeepSQLName(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceData::get_IsTakeAccountFormerFilter() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTakeAccountFormerFilter(self(), &result));
  return result != 0;
}
inline void PreferenceData::put_IsTakeAccountFormerFilter(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTakeAccountFormerFilter(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::ViewType PreferenceData::get_ViewMode() const {
  ::ViewType result{};
  detail::Check(self()->lpVtbl->get_ViewMode(self(), &result));
  return result;
}
inline void PreferenceData::put_ViewMode(::ViewType value) const {
  detail::Check(self()->lpVtbl->put_ViewMode(self(), value));
}
inline ::DeleteTableModelType PreferenceData::get_DeleteTableModel() const {
  ::DeleteTableModelType result{};
  detail::Check(self()->lpVtbl->get_DeleteTableModel(self(), &result));
  return result;
}
inline void PreferenceData::put_DeleteTableModel(::DeleteTableModelType value) const {
  detail::Check(self()->lpVtbl->put_DeleteTableModel(self(), value));
}
inline ::LoadModeType PreferenceBuilder::get_LoadMode() const {
  ::LoadModeType result{};
  detail::Check(self()->lpVtbl->get_LoadMode(self(), &result));
  return result;
}
inline void PreferenceBuilder::put_LoadMode(::LoadModeType value) const {
  detail::Check(self()->lpVtbl->put_LoadMode(self(), value));
}
inline bool PreferenceBuilder::get_IsBackup() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsBackup(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsBackup(bool value) const {
  detail::Check(self()->lpVtbl->put_IsBackup(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsBackupWithWarningMessage() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsBackupWithWarningMessage(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsBackupWithWarningMessage(bool value) const {
  detail::Check(self()->lpVtbl->put_IsBackupWithWarningMessage(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsConfirmDeletion() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsConfirmDeletion(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsConfirmDeletion(bool value) const {
  detail::Check(self()->lpVtbl->put_IsConfirmDeletion(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsDoubleClickDelete() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDoubleClickDelete(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsDoubleClickDelete(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDoubleClickDelete(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsPromptRecoverParam() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsPromptRecoverParam(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsPromptRecoverParam(bool value) const {
  detail::Check(self()->lpVtbl->put_IsPromptRecoverParam(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsTakeAccountFormerFilter() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsTakeAccountFormerFilter(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsTakeAccountFormerFilter(bool value) const {
  detail::Check(self()->lpVtbl->put_IsTakeAccountFormerFilter(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsDisplayAllFieldsInZoom() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayAllFieldsInZoom(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsDisplayAllFieldsInZoom(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayAllFieldsInZoom(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool PreferenceBuilder::get_IsDisplayReportNotBelongToProject() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayReportNotBelongToProject(self(), &result));
  return result != 0;
}
inline void PreferenceBuilder::put_IsDisplayReportNotBelongToProject(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayReportNotBelongToProject(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string ApplicationWeb::get_Version() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Version(self(), &result));
  return detail::TakeText(result);
}
inline std::string ApplicationWeb::get_Publisher() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Publisher(self(), &result));
  return detail::TakeText(result);
}
inline ProjectWeb ApplicationWeb::AddProject(std::string_view name, std::string_view kernfold) const {
  detail::Text in_name(name);
  detail::Text in_kernfold(kernfold);
  ::IProjectWeb* result{};
  detail::Check(self()->lpVtbl->AddProject(self(), in_name.get(), in_kernfold.get(), &result));
  return ProjectWeb(reinterpret_cast<IDispatch*>(result));
}
inline void ApplicationWeb::Journal(std::string_view texte) const {
  detail::Text in_texte(texte);
  detail::Check(self()->lpVtbl->Journal(self(), in_texte.get()));
}
inline Page Reporting::get_PageHeader() const {
  ::IPage* result{};
  detail::Check(self()->lpVtbl->get_PageHeader(self(), &result));
  return Page(reinterpret_cast<IDispatch*>(result));
}
inline PageList Reporting::get_PageList() const {
  ::IPageList* result{};
  detail::Check(self()->lpVtbl->get_PageList(self(), &result));
  return PageList(reinterpret_cast<IDispatch*>(result));
}
inline UserList Reporting::get_RecipientList() const {
  ::IUserList* result{};
  detail::Check(self()->lpVtbl->get_RecipientList(self(), &result));
  return UserList(reinterpret_cast<IDispatch*>(result));
}
inline bool Reporting::get_IsStartPublication() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsStartPublication(self(), &result));
  return result != 0;
}
inline void Reporting::put_IsStartPublication(bool value) const {
  detail::Check(self()->lpVtbl->put_IsStartPublication(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline bool Reporting::get_IsEndPublication() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsEndPublication(self(), &result));
  return result != 0;
}
inline void Reporting::put_IsEndPublication(bool value) const {
  detail::Check(self()->lpVtbl->put_IsEndPublication(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::DATE Reporting::get_StartDatePublication() const {
  ::DATE result{};
  detail::Check(self()->lpVtbl->get_StartDatePublication(self(), &result));
  return result;
}
inline void Reporting::put_StartDatePublication(::DATE value) const {
  detail::Check(self()->lpVtbl->put_StartDatePublication(self(), value));
}
inline ::DATE Reporting::get_EndDatePublication() const {
  ::DATE result{};
  detail::Check(self()->lpVtbl->get_EndDatePublication(self(), &result));
  return result;
}
inline void Reporting::put_EndDatePublication(::DATE value) const {
  detail::Check(self()->lpVtbl->put_EndDatePublication(self(), value));
}
inline std::string Reporting::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline Report Reporting::get_ReportByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IReport* result{};
  detail::Check(self()->lpVtbl->get_ReportByName(self(), in_name.get(), &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline ReportList Reporting::SortedReportList() const {
  ::IReportList* result{};
  detail::Check(self()->lpVtbl->SortedReportList(self(), &result));
  return ReportList(reinterpret_cast<IDispatch*>(result));
}
inline bool Reporting::get_IsWithoutHeader() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsWithoutHeader(self(), &result));
  return result != 0;
}
inline void Reporting::put_IsWithoutHeader(bool value) const {
  detail::Check(self()->lpVtbl->put_IsWithoutHeader(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Reporting::get_Description() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Description(self(), &result));
  return detail::TakeText(result);
}
inline void Reporting::put_Description(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Description(self(), in_value.get()));
}
inline std::string Reporting::get_DescriptionHTML() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DescriptionHTML(self(), &result));
  return detail::TakeText(result);
}
inline std::string Reporting::get_LoadError() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LoadError(self(), &result));
  return detail::TakeText(result);
}
inline bool Reporting::get_IsHideTab() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsHideTab(self(), &result));
  return result != 0;
}
inline void Reporting::put_IsHideTab(bool value) const {
  detail::Check(self()->lpVtbl->put_IsHideTab(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline void Reporting::Save() const {
  detail::Check(self()->lpVtbl->Save(self()));
}
inline void Reporting::Delete() const {
  detail::Check(self()->lpVtbl->Delete(self()));
}
inline void Reporting::RemoveRecipient(const User& User) const {
  detail::Check(self()->lpVtbl->RemoveRecipient(self(), reinterpret_cast<::IUser*>(User.get())));
}
inline void Reporting::AddRecipient(const User& User) const {
  detail::Check(self()->lpVtbl->AddRecipient(self(), reinterpret_cast<::IUser*>(User.get())));
}
inline Page Reporting::AddNewPage(std::string_view name) const {
  detail::Text in_name(name);
  ::IPage* result{};
  detail::Check(self()->lpVtbl->AddNewPage(self(), in_name.get(), &result));
  return Page(reinterpret_cast<IDispatch*>(result));
}
inline std::string Reporting::get_folder() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_folder(self(), &result));
  return detail::TakeText(result);
}
inline void Reporting::put_folder(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_folder(self(), in_value.get()));
}
inline std::string Reporting::get_Owner() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Owner(self(), &result));
  return detail::TakeText(result);
}
inline void Reporting::put_Owner(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Owner(self(), in_value.get()));
}
inline ReportList Page::get_ReportList() const {
  ::IReportList* result{};
  detail::Check(self()->lpVtbl->get_ReportList(self(), &result));
  return ReportList(reinterpret_cast<IDispatch*>(result));
}
inline int32_t Page::get_CountRow() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountRow(self(), &result));
  return result;
}
inline void Page::put_CountRow(int32_t value) const {
  detail::Check(self()->lpVtbl->put_CountRow(self(), value));
}
inline int32_t Page::get_CountColumn() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountColumn(self(), &result));
  return result;
}
inline void Page::put_CountColumn(int32_t value) const {
  detail::Check(self()->lpVtbl->put_CountColumn(self(), value));
}
inline MergeList Page::get_MergeList() const {
  ::IMergeList* result{};
  detail::Check(self()->lpVtbl->get_MergeList(self(), &result));
  return MergeList(reinterpret_cast<IDispatch*>(result));
}
inline std::string Page::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline SizeList Page::get_SizeRowList() const {
  ::ISizeList* result{};
  detail::Check(self()->lpVtbl->get_SizeRowList(self(), &result));
  return SizeList(reinterpret_cast<IDispatch*>(result));
}
inline Merge Page::AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) const {
  ::IMerge* result{};
  detail::Check(self()->lpVtbl->AddNewMerge(self(), FirstRow, FirstColumn, LastRow, LastColumn, &result));
  return Merge(reinterpret_cast<IDispatch*>(result));
}
inline Report Page::AddNewReport(int32_t Row, int32_t Column) const {
  ::IReport* result{};
  detail::Check(self()->lpVtbl->AddNewReport(self(), Row, Column, &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline int32_t Merge::get_FirstRow() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstRow(self(), &result));
  return result;
}
inline void Merge::put_FirstRow(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FirstRow(self(), value));
}
inline int32_t Merge::get_FirstColumn() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstColumn(self(), &result));
  return result;
}
inline void Merge::put_FirstColumn(int32_t value) const {
  detail::Check(self()->lpVtbl->put_FirstColumn(self(), value));
}
inline int32_t Merge::get_LastRow() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LastRow(self(), &result));
  return result;
}
inline void Merge::put_LastRow(int32_t value) const {
  detail::Check(self()->lpVtbl->put_LastRow(self(), value));
}
inline int32_t Merge::get_LastColumn() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LastColumn(self(), &result));
  return result;
}
inline void Merge::put_LastColumn(int32_t value) const {
  detail::Check(self()->lpVtbl->put_LastColumn(self(), value));
}
inline ReportingList ProjectWeb::get_ReportingList() const {
  ::IReportingList* result{};
  detail::Check(self()->lpVtbl->get_ReportingList(self(), &result));
  return ReportingList(reinterpret_cast<IDispatch*>(result));
}
inline ReportingList ProjectWeb::get_ReportingListWithUser(std::string_view User) const {
  detail::Text in_User(User);
  ::IReportingList* result{};
  detail::Check(self()->lpVtbl->get_ReportingListWithUser(self(), in_User.get(), &result));
  return ReportingList(reinterpret_cast<IDispatch*>(result));
}
inline void ProjectWeb::LoadReportingListWithUser(std::string_view UserName) const {
  detail::Text in_UserName(UserName);
  detail::Check(self()->lpVtbl->LoadReportingListWithUser(self(), in_UserName.get()));
}
inline void ProjectWeb::LoadWithUserAsync(bool WithSplash, const User& User) const {
  detail::Check(self()->lpVtbl->LoadWithUserAsync(self(), WithSplash ? VARIANT_TRUE : VARIANT_FALSE, reinterpret_cast<::IUser*>(User.get())));
}
inline bool ProjectWeb::get_IsLoadWithUserAsyncBusy() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLoadWithUserAsyncBusy(self(), &result));
  return result != 0;
}
inline bool ProjectWeb::get_IsLoadWithUserAsyncError() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLoadWithUserAsyncError(self(), &result));
  return result != 0;
}
inline std::string ProjectWeb::get_LoadWithUserAsyncErrorMessage() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LoadWithUserAsyncErrorMessage(self(), &result));
  return detail::TakeText(result);
}
inline void ProjectWeb::LoadReportingListWithUserAsync(std::string_view UserName) const {
  detail::Text in_UserName(UserName);
  detail::Check(self()->lpVtbl->LoadReportingListWithUserAsync(self(), in_UserName.get()));
}
inline bool ProjectWeb::get_IsLoadReportingListWithUserAsyncBusy() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLoadReportingListWithUserAsyncBusy(self(), &result));
  return result != 0;
}
inline bool ProjectWeb::get_IsLoadReportingListWithUserAsyncError() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsLoadReportingListWithUserAsyncError(self(), &result));
  return result != 0;
}
inline std::string ProjectWeb::get_LoadReportingListWithUserErrorMessage() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LoadReportingListWithUserErrorMessage(self(), &result));
  return detail::TakeText(result);
}
inline Report ReportList::get_ByIndex(int32_t index) const {
  ::IReport* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline Report ReportList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IReport* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline int32_t ReportList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Report ReportList::get_ByRowAndColumn(int32_t Row, int32_t Column) const {
  ::IReport* result{};
  detail::Check(self()->lpVtbl->get_ByRowAndColumn(self(), Row, Column, &result));
  return Report(reinterpret_cast<IDispatch*>(result));
}
inline std::string ReportList::get_NameByIndex(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_NameByIndex(self(), index, &result));
  return detail::TakeText(result);
}
inline bool ReportList::get_HasFieldAreaConditionVisible() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_HasFieldAreaConditionVisible(self(), &result));
  return result != 0;
}
inline ::ReportType ReportList::get_TypeByIndex(int32_t index) const {
  ::ReportType result{};
  detail::Check(self()->lpVtbl->get_TypeByIndex(self(), index, &result));
  return result;
}
inline Merge MergeList::get_ByIndex(int32_t index) const {
  ::IMerge* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Merge(reinterpret_cast<IDispatch*>(result));
}
inline int32_t MergeList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline int32_t MergeList::get_FirstRowByIndex(int32_t index) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstRowByIndex(self(), index, &result));
  return result;
}
inline int32_t MergeList::get_FirstColumnByIndex(int32_t index) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_FirstColumnByIndex(self(), index, &result));
  return result;
}
inline int32_t MergeList::get_LastRowByIndex(int32_t index) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LastRowByIndex(self(), index, &result));
  return result;
}
inline int32_t MergeList::get_LastColumnByIndex(int32_t index) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_LastColumnByIndex(self(), index, &result));
  return result;
}
inline Page PageList::get_ByIndex(int32_t index) const {
  ::IPage* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Page(reinterpret_cast<IDispatch*>(result));
}
inline int32_t PageList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Reporting ReportingList::get_ByIndex(int32_t index) const {
  ::IReporting* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Reporting(reinterpret_cast<IDispatch*>(result));
}
inline int32_t ReportingList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Reporting ReportingList::get_ByName(std::string_view name) const {
  detail::Text in_name(name);
  ::IReporting* result{};
  detail::Check(self()->lpVtbl->get_ByName(self(), in_name.get(), &result));
  return Reporting(reinterpret_cast<IDispatch*>(result));
}
inline std::string ReportingList::get_NameByIndex(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_NameByIndex(self(), index, &result));
  return detail::TakeText(result);
}
inline std::string ReportingList::get_DescriptionHTMLByIndex(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_DescriptionHTMLByIndex(self(), index, &result));
  return detail::TakeText(result);
}
inline std::string ReportingList::get_LoadErrorByIndex(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_LoadErrorByIndex(self(), index, &result));
  return detail::TakeText(result);
}
inline Reporting ReportingList::AddNew(std::string_view name) const {
  detail::Text in_name(name);
  ::IReporting* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), in_name.get(), &result));
  return Reporting(reinterpret_cast<IDispatch*>(result));
}
inline bool Alert::get_IsActive() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsActive(self(), &result));
  return result != 0;
}
inline void Alert::put_IsActive(bool value) const {
  detail::Check(self()->lpVtbl->put_IsActive(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline ::OperatorAlertType Alert::get_Operator() const {
  ::OperatorAlertType result{};
  detail::Check(self()->lpVtbl->get_Operator(self(), &result));
  return result;
}
inline void Alert::put_Operator(::OperatorAlertType value) const {
  detail::Check(self()->lpVtbl->put_Operator(self(), value));
}
inline std::string Alert::get_Value1() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value1(self(), &result));
  return detail::TakeText(result);
}
inline void Alert::put_Value1(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Value1(self(), in_value.get()));
}
inline std::string Alert::get_Value2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value2(self(), &result));
  return detail::TakeText(result);
}
inline void Alert::put_Value2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Value2(self(), in_value.get()));
}
inline std::string Alert::get_ValueNum1() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ValueNum1(self(), &result));
  return detail::TakeText(result);
}
inline void Alert::put_ValueNum1(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_ValueNum1(self(), in_value.get()));
}
inline std::string Alert::get_ValueNum2() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_ValueNum2(self(), &result));
  return detail::TakeText(result);
}
inline void Alert::put_ValueNum2(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_ValueNum2(self(), in_value.get()));
}
inline CellFormat Alert::get_Format() const {
  ::ICellFormat* result{};
  detail::Check(self()->lpVtbl->get_Format(self(), &result));
  return CellFormat(reinterpret_cast<IDispatch*>(result));
}
inline bool Alert::get_IsDisplayed() const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->get_IsDisplayed(self(), &result));
  return result != 0;
}
inline void Alert::put_IsDisplayed(bool value) const {
  detail::Check(self()->lpVtbl->put_IsDisplayed(self(), value ? VARIANT_TRUE : VARIANT_FALSE));
}
inline std::string Record_::get_Value(int32_t index) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Value(self(), index, &result));
  return detail::TakeText(result);
}
inline int32_t Record_::get_CountValue() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_CountValue(self(), &result));
  return result;
}
inline Record_ RecordList::get_ByIndex(int32_t index) const {
  ::IRecord_* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Record_(reinterpret_cast<IDispatch*>(result));
}
inline int32_t RecordList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline std::string RecordList::get_RecordValue(int32_t indexRecord, int32_t IndexValue) const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_RecordValue(self(), indexRecord, IndexValue, &result));
  return detail::TakeText(result);
}
inline int32_t RecordList::get_RecordCountValue() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_RecordCountValue(self(), &result));
  return result;
}
inline std::string Language::get_id() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_id(self(), &result));
  return detail::TakeText(result);
}
inline std::string Language::get_name() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_name(self(), &result));
  return detail::TakeText(result);
}
inline void Language::put_name(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_name(self(), in_value.get()));
}
inline int32_t LanguageList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline Language LanguageList::get_ByID(std::string_view id) const {
  detail::Text in_id(id);
  ::ILanguage* result{};
  detail::Check(self()->lpVtbl->get_ByID(self(), in_id.get(), &result));
  return Language(reinterpret_cast<IDispatch*>(result));
}
inline Language LanguageList::get_ByIndex(int32_t index) const {
  ::ILanguage* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Language(reinterpret_cast<IDispatch*>(result));
}
inline Language LanguageList::AddNew(std::string_view id, std::string_view name) const {
  detail::Text in_id(id);
  detail::Text in_name(name);
  ::ILanguage* result{};
  detail::Check(self()->lpVtbl->AddNew(self(), in_id.get(), in_name.get(), &result));
  return Language(reinterpret_cast<IDispatch*>(result));
}
inline void FieldConso::AddSourceField(const Field& SourceField) const {
  detail::Check(self()->lpVtbl->AddSourceField(self(), reinterpret_cast<::IField*>(SourceField.get())));
}
inline void FieldConso::RemoveSourceField(const Field& SourceField) const {
  detail::Check(self()->lpVtbl->RemoveSourceField(self(), reinterpret_cast<::IField*>(SourceField.get())));
}
inline int32_t Size::get_Size() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Size(self(), &result));
  return result;
}
inline void Size::put_Size(int32_t value) const {
  detail::Check(self()->lpVtbl->put_Size(self(), value));
}
inline Size SizeList::get_ByIndex(int32_t index) const {
  ::ISize* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return Size(reinterpret_cast<IDispatch*>(result));
}
inline int32_t SizeList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline int32_t SizeList::get_SizeByIndex(int32_t index) const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_SizeByIndex(self(), index, &result));
  return result;
}
inline std::string TransfoWizard::get_Else_() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Else_(self(), &result));
  return detail::TakeText(result);
}
inline void TransfoWizard::put_Else_(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Else_(self(), in_value.get()));
}
inline IfThenList TransfoWizard::get_IfThenList() const {
  ::IIfThenList* result{};
  detail::Check(self()->lpVtbl->get_IfThenList(self(), &result));
  return IfThenList(reinterpret_cast<IDispatch*>(result));
}
inline std::string IfThen::get_If_() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_If_(self(), &result));
  return detail::TakeText(result);
}
inline void IfThen::put_If_(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_If_(self(), in_value.get()));
}
inline std::string IfThen::get_Then_() const {
  ::BSTR result{};
  detail::Check(self()->lpVtbl->get_Then_(self(), &result));
  return detail::TakeText(result);
}
inline void IfThen::put_Then_(std::string_view value) const {
  detail::Text in_value(value);
  detail::Check(self()->lpVtbl->put_Then_(self(), in_value.get()));
}
inline IfThen IfThenList::get_ByIndex(int32_t index) const {
  ::IIfThen* result{};
  detail::Check(self()->lpVtbl->get_ByIndex(self(), index, &result));
  return IfThen(reinterpret_cast<IDispatch*>(result));
}
inline int32_t IfThenList::get_Count() const {
  int32_t result{};
  detail::Check(self()->lpVtbl->get_Count(self(), &result));
  return result;
}
inline bool ETL::Execute(const Model& Model) const {
  ::VARIANT_BOOL result{};
  detail::Check(self()->lpVtbl->Execute(self(), reinterpret_cast<::IModel*>(Model.get()), &result));
  return result != 0;
}

}  // namespace VanteloClient
#endif

#endif
