"""Type data of the Vantelo automation library (generated from its schema)."""

import dataclasses
import enum

LIBRARY = 'Vantelo'


class FieldType(enum.IntEnum):
    fString = 0
    fBoolean = 1
    fNumeric = 2
    fDateTime = 3
    fDate = 4
    fTime = 5


class AggregationType(enum.IntEnum):
    agNone = 0
    agSum = 1
    agAverage = 2
    agCount = 3
    agCountDistinct = 4
    agMaximum = 5
    agMinimum = 6
    agDefault = 7


class SortType(enum.IntEnum):
    sNone = 0
    sIncrease = 1
    sDecrease = 2
    sFixNoAddition = 3
    sFixAddBeginning = 4
    sFixAddEnd = 5


class OperatorType(enum.IntEnum):
    oEqual = 0
    oNotEqual = 1
    oSuperior = 2
    oSuperiorOrEqual = 3
    oInferior = 4
    oInferiorOrEqual = 5
    oIncluded = 6
    oNotIncluded = 7
    oBegins = 8
    oNotBegins = 9
    oContains = 10
    oNotContains = 11
    oEnds = 12
    oNotEnds = 13


class LogicalOperatorType(enum.IntEnum):
    loAnd = 0
    loOr = 1


class JoinType(enum.IntEnum):
    jInner = 0
    jLeftOuter = 1
    jRightOuter = 2
    jFullOuter = 3


class FrequencyType(enum.IntEnum):
    fNone = 0
    fSingle = 1
    fDaily = 2
    fWeekly = 3
    fMonthly = 4
    fTwiceMonthly = 5
    fQuarterly = 6
    fTriAnnual = 7
    fBiAnnual = 8
    fAnnual = 9


class InsertionType(enum.IntEnum):
    iRollUp = 0
    iDeleteInsert = 1
    iDeleteLinesInsert = 2
    iUpdate = 3


class ReportType(enum.IntEnum):
    rPivotTable = 0
    rListing = 1
    rCell = 2
    rFreeArea = 3
    rFieldArea = 4
    rComboBox = 5
    rList = 6
    rTitle = 10
    rPieChart = 7
    rChart = 8
    rGauge = 9


class AlignmentType(enum.IntEnum):
    aRow = 0
    aColumn = 1


class AbscissasType(enum.IntEnum):
    abRow = 0
    abColumn = 1


class FieldReportFunctionType(enum.IntEnum):
    ffRow = 0
    ffColumn = 1
    ffIndicator = 2
    ffListing = 3
    ffCell = 4
    ffBreaking = 5
    ffCondition = 6
    ffConditionKept = 7
    ffConditionSorted = 8
    ffThresholdColor = 9


class BreakingType(enum.IntEnum):
    bRow = 0
    bColumn = 1
    bSheet = 2


class TotalPositionType(enum.IntEnum):
    tpHeader = 0
    tpFooter = 1


class FormulaAggregationType(enum.IntEnum):
    faEachField = 0
    faFormula = 1
    faNone = 2


class HorizontalAlignmentType(enum.IntEnum):
    hGeneral = 0
    hLeft = 1
    hCentered = 2
    hRight = 3


class VerticalAlignmentType(enum.IntEnum):
    vTop = 0
    vCentered = 1
    vBottom = 2


class OrientationType(enum.IntEnum):
    oHorizontal = 0
    oVertical = 1


class BorderWeightType(enum.IntEnum):
    bwNone = 0
    bwThin = 1
    bwMedium = 2
    bwThick = 3


class CellDispositionType(enum.IntEnum):
    cdRowValue = 0
    cdRowSubTotal = 1
    cdRowTotal = 2
    cdRowLabel = 3
    cdColumnValue = 4
    cdColumnSubTotal = 5
    cdColumnTotal = 6
    cdColumnLabel = 7
    cdIndicatorValue = 8
    cdIndicatorRowSubTotal = 9
    cdIndicatorColumnSubTotal = 10
    cdIndicatorCrossOverSubTotal = 11
    cdIndicatorRowTotal = 12
    cdIndicatorColumnTotal = 13
    cdIndicatorTotalRowSubTotal = 14
    cdIndicatorTotalColumnSubTotal = 15
    cdIndicatorCrossOverTotal = 16
    cdListingLabel = 17
    cdListingRow1 = 18
    cdListingRow2 = 19
    cdCell = 20
    cdBreakingLabel = 21
    cdBreakingValue = 22


class RankingType(enum.IntEnum):
    rCount = 0
    rValue = 1
    rPercent = 2


class ChartType(enum.IntEnum):
    cColumns = 0
    cBars = 1
    cLines = 2
    cPies = 3
    cAreas = 4
    cXYChart = 5
    cNet = 6
    cDonut = 7
    cCounter = 8
    cHalfCircle = 9
    cQuarterCircle = 10
    cCylinder = 11
    cLinearGauge = 12


class ChartSubType(enum.IntEnum):
    cNormal = 0
    cStacked = 1
    cPercent = 2


class DriverType(enum.IntEnum):
    dOracle = 0
    dMSSQL = 1
    dInterbase = 2
    dInformix = 3
    dInformix_Luxena = 4
    dMySQL = 5
    dAS400 = 6
    dODBC = 7
    dODBC_Easysoft = 8
    dODBC_ADO = 9
    dAccess = 10
    dPostgreSQL = 11
    dOracleODAC = 12
    dOleDB = 13
    dFirebird = 14


class QualificationType(enum.IntEnum):
    qAnalysisDimension = 0
    qIndicator = 1


class ModelType(enum.IntEnum):
    mSimple = 0
    mExcel = 1
    mText = 2
    mConso = 3


class FilterType(enum.IntEnum):
    fValue = 0
    fList = 1
    fArea = 2
    fPrompt = 3
    fField = 4
    fAttribute = 5


class LoadModeType(enum.IntEnum):
    lmAllModel = 0
    lmUsefulModel = 1


class DeleteTableModelType(enum.IntEnum):
    dtmAskFor = 0
    dtmDelete = 1
    dtmKeep = 2


class ViewType(enum.IntEnum):
    vNormal = 0
    vMultiQuery = 1


class OperatorAlertType(enum.IntEnum):
    oaEqual = 0
    oaNotEqual = 1
    oaSuperior = 2
    oaSuperiorOrEqual = 3
    oaInferior = 4
    oaInferiorOrEqual = 5
    oaIncluded = 6
    oaNotIncluded = 7


class I18nType(enum.IntEnum):
    IAlert = 0
    iEqualFilter = 1
    iNotEqualFilter = 2
    iSuperiorFilter = 3
    iSuperiorOrEqualFilter = 4
    iInferiorFilter = 5
    iInferiorOrEqualFilter = 6
    iIncludedFilter = 7
    iNotIncludedFilter = 8
    iBeginsFilter = 9
    iNotBeginsFilter = 10
    iContainsFilter = 11
    iNotContainsFilter = 12
    iEndsFilter = 13
    iNotEndsFilter = 14
    iEqualAlert = 15
    iNotEqualAlert = 16
    iSuperiorAlert = 17
    iSuperiorOrEqualAlert = 18
    iInferiorAlert = 19
    iInferiorOrEqualAlert = 20
    iIncludedAlert = 21
    iNotIncludedAlert = 22
    iSum = 23
    iAVerage = 24
    iCount = 25
    iCountDistinct = 26
    iMaximum = 27
    iMinimum = 28
    iTotal = 29


class BreakingFilterDispositionType(enum.IntEnum):
    bfdLabelOnValue = 0
    bfdLeftLabelValue2Cells = 1
    bfdLeftLabelValue1Cell = 2


class LegendPositionType(enum.IntEnum):
    lpRight = 0
    lpBottom = 1


class InsertionDestinationType(enum.IntEnum):
    idDW = 0
    idCSV = 1


class AccessCenterType(enum.IntEnum):
    aNone = 0
    aServerFTP = 1
    aLocal = 2


class FileFTPTransferType(enum.IntEnum):
    fASCII = 0
    fBinary = 1


@dataclasses.dataclass
class SQLSyntax:
    LeftTextDelimiter: str = ""
    RightTextDelimiter: str = ""
    LeftDateDelimiter: str = ""
    RightDateDelimiter: str = ""
    DateSeparator: str = ""
    DateFormat: str = ""
    LeftNumericDelimiter: str = ""
    RightNumericDelimiter: str = ""
    LeftBooleanDelimiter: str = ""
    RightBooleanDelimiter: str = ""
    LeftTableDelimiter: str = ""
    RightTableDelimiter: str = ""
    LeftFieldDelimiter: str = ""
    RightFieldDelimiter: str = ""
    LeftOuterJoin: str = ""
    RightOuterJoin: str = ""
    FullOuterJoin: str = ""
    DropTableParameter: str = ""
    CreateTableParameter: str = ""


RECORDS = {
    'SQLSyntax': ('{4F77F871-07D7-492D-9F64-B69F77556034}', ('LeftTextDelimiter', 'RightTextDelimiter', 'LeftDateDelimiter', 'RightDateDelimiter', 'DateSeparator', 'DateFormat', 'LeftNumericDelimiter', 'RightNumericDelimiter', 'LeftBooleanDelimiter', 'RightBooleanDelimiter', 'LeftTableDelimiter', 'RightTableDelimiter', 'LeftFieldDelimiter', 'RightFieldDelimiter', 'LeftOuterJoin', 'RightOuterJoin', 'FullOuterJoin', 'DropTableParameter', 'CreateTableParameter')),
}

# interface -> lower-case name -> [(kind, name, dispid, ((parameter, type, out), ...), result)]
INTERFACES = {
    'IConnectionList': {
        'byname': [('get', 'ByName', 201, (('name', 'BSTR', False),), 'IConnection')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IConnection')],
        'count': [('get', 'Count', 204, (), 'I4')],
        'savemodellist': [('method', 'SaveModelList', 205, (), None)],
        'addnew': [('method', 'AddNew', 203, (('name', 'BSTR', False), ('IsFileConnection', 'Bool', False)), 'IConnection')],
        'modelbyfullname': [('get', 'ModelByFullName', 206, (('fullName', 'BSTR', False),), 'IModel')],
        'addnewandeditproperties': [('method', 'AddNewAndEditProperties', 207, (), 'IConnection')],
    },
    'IConnection': {
        'modellist': [('get', 'ModelList', 202, (), 'IModelList')],
        'isfileconnection': [('get', 'IsFileConnection', 203, (), 'Bool')],
        'isdw': [('get', 'IsDW', 204, (), 'Bool')],
        'delete': [('method', 'Delete', 205, (), None)],
        'addmodel': [('method', 'AddModel', 206, (('name', 'BSTR', False), ('ModelType', 'ModelType', False)), 'IModel')],
        'database': [('get', 'Database', 214, (), 'BSTR'), ('put', 'Database', 214, (('value', 'BSTR', False),), None)],
        'tablenamelist': [('get', 'TableNameList', 215, (), 'ITextList')],
        'save': [('method', 'Save', 216, (), None)],
        'variablelist': [('get', 'VariableList', 217, (), 'ITextList')],
        'issucceeded': [('get', 'IsSucceeded', 218, (('Message', 'BSTR', True),), 'Bool')],
        'hostname': [('get', 'HostName', 220, (), 'BSTR'), ('put', 'HostName', 220, (('value', 'BSTR', False),), None)],
        'user_name': [('get', 'User_Name', 221, (), 'BSTR'), ('put', 'User_Name', 221, (('value', 'BSTR', False),), None)],
        'password': [('put', 'Password', 222, (('value', 'BSTR', False),), None)],
        'driver': [('get', 'Driver', 223, (), 'DriverType'), ('put', 'Driver', 223, (('value', 'DriverType', False),), None)],
        'params': [('get', 'Params', 224, (), 'BSTR'), ('put', 'Params', 224, (('value', 'BSTR', False),), None)],
        'sqlsyntax': [('get', 'SQLSyntax', 207, (), 'SQLSyntax'), ('put', 'SQLSyntax', 207, (('value', 'SQLSyntax', False),), None)],
        'initializedefaultsqlsyntax': [('method', 'InitializeDefaultSQLSyntax', 208, (), None)],
        'initializedefaultparams': [('method', 'InitializeDefaultParams', 209, (), None)],
        'isfieldwithalias': [('get', 'IsFieldWithAlias', 210, (), 'Bool'), ('put', 'IsFieldWithAlias', 210, (('value', 'Bool', False),), None)],
        'description': [('get', 'Description', 211, (), 'BSTR'), ('put', 'Description', 211, (('value', 'BSTR', False),), None)],
        'updatetablenamelist': [('method', 'UpdateTableNameList', 212, (), None)],
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'addmodeldw': [('method', 'AddModelDW', 213, (('name', 'BSTR', False), ('folder', 'BSTR', False), ('ModelType', 'ModelType', False)), 'IModel')],
        'isnewcomponentunidac': [('get', 'IsNewComponentUniDAC', 219, (), 'Bool'), ('put', 'IsNewComponentUniDAC', 219, (('value', 'Bool', False),), None)],
        'editproperties': [('method', 'EditProperties', 225, (), None)],
        'createtableparameter': [('get', 'CreateTableParameter', 226, (), 'BSTR'), ('put', 'CreateTableParameter', 226, (('value', 'BSTR', False),), None)],
        'dateformat': [('get', 'DateFormat', 227, (), 'BSTR'), ('put', 'DateFormat', 227, (('value', 'BSTR', False),), None)],
        'dateseparator': [('get', 'DateSeparator', 228, (), 'BSTR'), ('put', 'DateSeparator', 228, (('value', 'BSTR', False),), None)],
        'droptableparameter': [('get', 'DropTableParameter', 229, (), 'BSTR'), ('put', 'DropTableParameter', 229, (('value', 'BSTR', False),), None)],
        'fullouterjoin': [('get', 'FullOuterJoin', 230, (), 'BSTR'), ('put', 'FullOuterJoin', 230, (('value', 'BSTR', False),), None)],
        'leftbooleandelimiter': [('get', 'LeftBooleanDelimiter', 231, (), 'BSTR'), ('put', 'LeftBooleanDelimiter', 231, (('value', 'BSTR', False),), None)],
        'leftdatedelimiter': [('get', 'LeftDateDelimiter', 232, (), 'BSTR'), ('put', 'LeftDateDelimiter', 232, (('value', 'BSTR', False),), None)],
        'leftfielddelimiter': [('get', 'LeftFieldDelimiter', 233, (), 'BSTR'), ('put', 'LeftFieldDelimiter', 233, (('value', 'BSTR', False),), None)],
        'leftnumericdelimiter': [('get', 'LeftNumericDelimiter', 234, (), 'BSTR'), ('put', 'LeftNumericDelimiter', 234, (('value', 'BSTR', False),), None)],
        'leftouterjoin': [('get', 'LeftOuterJoin', 235, (), 'BSTR'), ('put', 'LeftOuterJoin', 235, (('value', 'BSTR', False),), None)],
        'lefttabledelimiter': [('get', 'LeftTableDelimiter', 236, (), 'BSTR'), ('put', 'LeftTableDelimiter', 236, (('value', 'BSTR', False),), None)],
        'lefttextdelimiter': [('get', 'LeftTextDelimiter', 237, (), 'BSTR'), ('put', 'LeftTextDelimiter', 237, (('value', 'BSTR', False),), None)],
        'rightbooleandelimiter': [('get', 'RightBooleanDelimiter', 238, (), 'BSTR'), ('put', 'RightBooleanDelimiter', 238, (('value', 'BSTR', False),), None)],
        'rightdatedelimiter': [('get', 'RightDateDelimiter', 239, (), 'BSTR'), ('put', 'RightDateDelimiter', 239, (('value', 'BSTR', False),), None)],
        'rightnumericdelimiter': [('get', 'RightNumericDelimiter', 240, (), 'BSTR'), ('put', 'RightNumericDelimiter', 240, (('value', 'BSTR', False),), None)],
        'righttabledelimiter': [('get', 'RightTableDelimiter', 241, (), 'BSTR'), ('put', 'RightTableDelimiter', 241, (('value', 'BSTR', False),), None)],
        'righttextdelimiter': [('get', 'RightTextDelimiter', 242, (), 'BSTR'), ('put', 'RightTextDelimiter', 242, (('value', 'BSTR', False),), None)],
        'rightfielddelimiter': [('get', 'RightFieldDelimiter', 243, (), 'BSTR'), ('put', 'RightFieldDelimiter', 243, (('value', 'BSTR', False),), None)],
        'rightouterjoin': [('get', 'RightOuterJoin', 244, (), 'BSTR'), ('put', 'RightOuterJoin', 244, (('value', 'BSTR', False),), None)],
        'test': [('method', 'Test', 245, (), 'BSTR')],
    },
    'IUserList': {
        'byname': [('get', 'ByName', 202, (('name', 'BSTR', False),), 'IUser')],
        'byindex': [('get', 'ByIndex', 203, (('index', 'I4', False),), 'IUser')],
        'count': [('get', 'Count', 204, (), 'I4')],
        'save': [('method', 'Save', 205, (), None)],
        'addnew': [('method', 'AddNew', 201, (('name', 'BSTR', False), ('supervisor', 'IUser', False), ('Password', 'BSTR', False), ('email', 'BSTR', False)), None)],
        'admin': [('get', 'Admin', 206, (), 'User')],
        'ispasswordvalid': [('method', 'IsPasswordValid', 207, (('User', 'User', False), ('Password', 'BSTR', False)), 'Bool')],
    },
    'IUser': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'email': [('get', 'email', 202, (), 'BSTR'), ('put', 'email', 202, (('value', 'BSTR', False),), None)],
        'password': [('put', 'Password', 203, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 204, (), None)],
        'ancestor': [('get', 'ancestor', 205, (), 'IUser')],
        'isgroup': [('get', 'IsGroup', 206, (), 'Bool'), ('put', 'IsGroup', 206, (('value', 'Bool', False),), None)],
        'isadmin': [('get', 'IsAdmin', 207, (), 'Bool')],
        'authorizedmodellist': [('get', 'AuthorizedModelList', 208, (), 'IAuthorizedModelList')],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 209, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 210, (), 'IFilterGroup')],
        'excludemodel': [('method', 'ExcludeModel', 211, (('Model', 'IModel', False),), None)],
        'addmodel': [('method', 'AddModel', 212, (('Model', 'IModel', False), ('DistributedDirectory', 'IDistributedDirectory', False)), None)],
        'isbuilderauthorized': [('get', 'IsBuilderAuthorized', 213, (), 'Bool'), ('put', 'IsBuilderAuthorized', 213, (('value', 'Bool', False),), None)],
        'isviewerauthorized': [('get', 'IsViewerAuthorized', 214, (), 'Bool'), ('put', 'IsViewerAuthorized', 214, (('value', 'Bool', False),), None)],
        'ismessengerauthorized': [('get', 'IsMessengerAuthorized', 215, (), 'Bool'), ('put', 'IsMessengerAuthorized', 215, (('value', 'Bool', False),), None)],
        'ismodelmanagementauthorized': [('get', 'IsModelManagementAuthorized', 217, (), 'Bool'), ('put', 'IsModelManagementAuthorized', 217, (('value', 'Bool', False),), None)],
        'isusermanagementauthorized': [('get', 'IsUserManagementAuthorized', 216, (), 'Bool'), ('put', 'IsUserManagementAuthorized', 216, (('value', 'Bool', False),), None)],
        'ispasswordrulesauthorized': [('get', 'IsPasswordRulesAuthorized', 218, (), 'Bool'), ('put', 'IsPasswordRulesAuthorized', 218, (('value', 'Bool', False),), None)],
        'isdataauthorized': [('get', 'IsDataAuthorized', 219, (), 'Bool'), ('put', 'IsDataAuthorized', 219, (('value', 'Bool', False),), None)],
        'checkpassword': [('method', 'CheckPassword', 220, (('Password', 'BSTR', False),), 'Bool')],
        'defaultlanguage': [('get', 'DefaultLanguage', 221, (), 'Language'), ('put', 'DefaultLanguage', 221, (('value', 'Language', False),), None)],
        'ispageauthorized': [('get', 'IsPageAuthorized', 222, (), 'Bool'), ('put', 'IsPageAuthorized', 222, (('value', 'Bool', False),), None)],
        'iscenterauthorized': [('get', 'IsCenterAuthorized', 223, (), 'Bool'), ('put', 'IsCenterAuthorized', 223, (('value', 'Bool', False),), None)],
        'isfromactivedirectory': [('get', 'IsFromActiveDirectory', 224, (), 'Bool'), ('put', 'IsFromActiveDirectory', 224, (('value', 'Bool', False),), None)],
        'attributs': [('get', 'Attributs', 225, (), 'TextList')],
        'adminguid': [('get', 'AdminGuid', 226, (), 'BSTR')],
        'isvieweranalysisauthorized': [('get', 'IsViewerAnalysisAuthorized', 227, (), 'Bool'), ('put', 'IsViewerAnalysisAuthorized', 227, (('value', 'Bool', False),), None)],
    },
    'IApplicationData': {
        'version': [('get', 'Version', 205, (), 'BSTR')],
        'syntax': [('get', 'Syntax', 206, (('word', 'BSTR', False), ('max', 'I4', False)), 'BSTR')],
        'projectlist': [('get', 'ProjectList', 201, (), 'IProjectList')],
        'currentproject': [('get', 'CurrentProject', 202, (), 'IProject'), ('put', 'CurrentProject', 202, (('value', 'IProject', False),), None)],
        'publisher': [('get', 'Publisher', 203, (), 'BSTR')],
        'preference': [('get', 'Preference', 204, (), 'PreferenceData')],
    },
    'IModelList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IModel')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False),), 'IModel')],
    },
    'IModel': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'tablelist': [('get', 'TableList', 202, (), 'ITableList')],
        'fullname': [('get', 'fullName', 203, (), 'BSTR')],
        'delete': [('method', 'Delete', 204, (), None)],
        'joinlist': [('get', 'JoinList', 205, (), 'IJoinList')],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 206, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 207, (), 'IFilterGroup')],
        'fieldlist': [('get', 'FieldList', 208, (), 'IFieldBIList')],
        'description': [('get', 'Description', 209, (), 'BSTR'), ('put', 'Description', 209, (('value', 'BSTR', False),), None)],
        'isloading': [('get', 'IsLoading', 210, (), 'Bool'), ('put', 'IsLoading', 210, (('value', 'Bool', False),), None)],
        'iscountline': [('get', 'IsCountLine', 211, (), 'Bool'), ('put', 'IsCountLine', 211, (('value', 'Bool', False),), None)],
        'updatefrequency': [('get', 'UpdateFrequency', 212, (), 'FrequencyType'), ('put', 'UpdateFrequency', 212, (('value', 'FrequencyType', False),), None)],
        'updatedate': [('get', 'UpdateDate', 213, (), 'DATE'), ('put', 'UpdateDate', 213, (('value', 'DATE', False),), None)],
        'insertiontype': [('get', 'InsertionType', 214, (), 'InsertionType'), ('put', 'InsertionType', 214, (('value', 'InsertionType', False),), None)],
        'istimeout': [('get', 'IsTimeOut', 215, (), 'Bool'), ('put', 'IsTimeOut', 215, (('value', 'Bool', False),), None)],
        'timeout': [('get', 'TimeOut', 216, (), 'DATE'), ('put', 'TimeOut', 216, (('value', 'DATE', False),), None)],
        'issqltableautomaticallynamed': [('get', 'IsSQLTableAutomaticallyNamed', 217, (), 'Bool'), ('put', 'IsSQLTableAutomaticallyNamed', 217, (('value', 'Bool', False),), None)],
        'sqltablename': [('get', 'SQLTableName', 218, (), 'BSTR'), ('put', 'SQLTableName', 218, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 219, (), 'Bool'), ('put', 'IsAutomaticSQLText', 219, (('value', 'Bool', False),), None)],
        'sqltext': [('get', 'SQLText', 220, (), 'BSTR'), ('put', 'SQLText', 220, (('value', 'BSTR', False),), None)],
        'addtransformedfield': [('method', 'AddTransformedField', 221, (('name', 'BSTR', False), ('aFieldType', 'FieldType', False), ('Size', 'I4', False), ('FormulaText', 'BSTR', False), ('IsCalculatedByDB', 'Bool', False)), 'IFieldBI')],
        'addtable': [('method', 'AddTable', 222, (('tableName', 'BSTR', False), ('alias', 'BSTR', False), ('Top', 'I4', False), ('Left', 'I4', False), ('Height', 'I4', False), ('Width', 'I4', False)), 'ITable')],
        'addjoin': [('method', 'AddJoin', 223, (('Field1', 'IField', False), ('Field2', 'IField', False), ('type', 'JoinType', False), ('joinOperator', 'OperatorType', False)), 'IJoin')],
        'addgroupfield': [('method', 'AddGroupField', 224, (('name', 'BSTR', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'addfieldbi': [('method', 'AddFieldBI', 225, (('SourceField', 'IField', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'isexcelmodel': [('get', 'IsExcelModel', 226, (), 'Bool')],
        'istextmodel': [('get', 'IsTextModel', 227, (), 'Bool')],
        'isconsomodel': [('get', 'IsConsoModel', 228, (), 'Bool')],
        'asexcelmodel': [('get', 'AsExcelModel', 229, (), 'ExcelModel')],
        'astextmodel': [('get', 'AsTextModel', 230, (), 'TextModel')],
        'asconsomodel': [('get', 'AsConsoModel', 231, (), 'ConsoModel')],
        'type': [('get', 'type', 232, (), 'ModelType')],
        'folder': [('get', 'folder', 233, (), 'BSTR')],
        'asmodel': [('get', 'AsModel', 234, (), 'Model')],
        'ismodified': [('get', 'IsModified', 235, (), 'Bool')],
        'querylist': [('get', 'QueryList', 236, (), 'IQueryList')],
        'addquery': [('method', 'AddQuery', 237, (('name', 'BSTR', False),), 'IQuery')],
        'virtuallinklist': [('get', 'VirtualLinkList', 238, (), 'VirtualLinkList')],
        'addvirtuallink': [('method', 'AddVirtualLink', 239, (('Field1', 'IField', False), ('Field2', 'IField', False)), 'VirtualLink')],
        'duplicateto': [('method', 'DuplicateTo', 240, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Model')],
        'moveto': [('method', 'MoveTo', 241, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Bool')],
        'sourceconnection': [('get', 'SourceConnection', 242, (), 'Connection')],
        'deletelinesisautomaticsqltext': [('get', 'DeleteLinesIsAutomaticSQLText', 243, (), 'Bool'), ('put', 'DeleteLinesIsAutomaticSQLText', 243, (('value', 'Bool', False),), None)],
        'deletelinessqltext': [('get', 'DeleteLinesSQLText', 244, (), 'BSTR'), ('put', 'DeleteLinesSQLText', 244, (('value', 'BSTR', False),), None)],
        'deletelinesfield': [('get', 'DeleteLinesField', 245, (), 'IFieldBI'), ('put', 'DeleteLinesField', 245, (('value', 'IFieldBI', False),), None)],
        'deletelinesoperator': [('get', 'DeleteLinesOperator', 246, (), 'OperatorType'), ('put', 'DeleteLinesOperator', 246, (('value', 'OperatorType', False),), None)],
        'deletelinesvalue1': [('get', 'DeleteLinesValue1', 247, (), 'TextList')],
        'deletelinesvalue2': [('get', 'DeleteLinesValue2', 248, (), 'BSTR'), ('put', 'DeleteLinesValue2', 248, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 249, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 249, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'destinationpath': [('get', 'DestinationPath', 250, (), 'BSTR'), ('put', 'DestinationPath', 250, (('value', 'BSTR', False),), None)],
        'iscsvwithlabel': [('get', 'IsCSVWithLabel', 251, (), 'Bool'), ('put', 'IsCSVWithLabel', 251, (('value', 'Bool', False),), None)],
        'isincludesourcemodel': [('get', 'IsIncludeSourceModel', 252, (), 'Bool'), ('put', 'IsIncludeSourceModel', 252, (('value', 'Bool', False),), None)],
        'countmultipleraws': [('get', 'CountMultipleRaws', 253, (), 'I4'), ('put', 'CountMultipleRaws', 253, (('value', 'I4', False),), None)],
        'insertiondestination': [('get', 'InsertionDestination', 254, (), 'InsertionDestinationType'), ('put', 'InsertionDestination', 254, (('value', 'InsertionDestinationType', False),), None)],
        'keyinsertupdate': [('get', 'KeyInsertUpdate', 255, (), 'IFieldBI'), ('put', 'KeyInsertUpdate', 255, (('value', 'IFieldBI', False),), None)],
    },
    'ITableList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'ITable')],
        'byname': [('get', 'ByName', 203, (('alias', 'BSTR', False),), 'ITable')],
        'byalias': [('get', 'ByAlias', 204, (('name', 'BSTR', False),), 'ITable')],
    },
    'ITable': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 202, (), None)],
        'alias': [('get', 'alias', 203, (), 'BSTR'), ('put', 'alias', 203, (('value', 'BSTR', False),), None)],
        'fieldlist': [('get', 'FieldList', 204, (), 'IFieldList')],
        'left': [('get', 'Left', 205, (), 'I4'), ('put', 'Left', 205, (('value', 'I4', False),), None)],
        'top': [('get', 'Top', 206, (), 'I4'), ('put', 'Top', 206, (('value', 'I4', False),), None)],
        'width': [('get', 'Width', 207, (), 'I4'), ('put', 'Width', 207, (('value', 'I4', False),), None)],
        'height': [('get', 'Height', 208, (), 'I4'), ('put', 'Height', 208, (('value', 'I4', False),), None)],
        'changesource': [('method', 'ChangeSource', 209, (('newName', 'BSTR', False), ('newSourceModel', 'IModel', False)), None)],
        'sqlname': [('get', 'SQLName', 210, (), 'BSTR')],
        'addfield': [('method', 'AddField', 211, (('name', 'BSTR', False), ('type', 'FieldType', False), ('Size', 'I4', False)), 'Field')],
        'sourcemodel': [('get', 'SourceModel', 212, (), 'IModel')],
        'sqlalias': [('get', 'SQLAlias', 213, (), 'BSTR')],
        'refreshfieldlist': [('method', 'RefreshFieldList', 214, (('isDeleteOldUsedFields', 'Bool', False),), None)],
    },
    'IFieldList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'Field')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False),), 'Field')],
        'bysqlname': [('get', 'BySQLName', 204, (('SQLName', 'BSTR', False),), 'IField')],
    },
    'IField': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'fieldtype': [('get', 'FieldType', 202, (), 'FieldType'), ('put', 'FieldType', 202, (('value', 'FieldType', False),), None)],
        'size': [('get', 'Size', 203, (), 'I4'), ('put', 'Size', 203, (('value', 'I4', False),), None)],
        'sqlname': [('get', 'SQLName', 204, (), 'BSTR'), ('put', 'SQLName', 204, (('value', 'BSTR', False),), None)],
        'sourcetable': [('get', 'SourceTable', 205, (), 'ITable')],
        'valuelist': [('get', 'ValueList', 206, (), 'ITextList')],
        'refreshvaluelist': [('method', 'RefreshValueList', 207, (('errorMessage', 'BSTR', True),), 'Bool')],
        'delete': [('method', 'Delete', 208, (), None)],
        'sourcemodel': [('get', 'SourceModel', 209, (), 'IModel')],
        'aliassql': [('get', 'AliasSQL', 210, (), 'BSTR')],
        'isfieldconso': [('get', 'IsFieldConso', 211, (), 'Bool')],
        'asfieldconso': [('get', 'AsFieldConso', 212, (), 'FieldConso')],
    },
    'IDistributedDirectoryList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byname': [('get', 'ByName', 202, (('name', 'BSTR', False),), 'IDistributedDirectory')],
        'byindex': [('get', 'ByIndex', 203, (('index', 'I4', False),), 'IDistributedDirectory')],
        'addnew': [('method', 'AddNew', 204, (('name', 'BSTR', False),), 'IDistributedDirectory')],
        'save': [('method', 'Save', 205, (), None)],
    },
    'IDistributedDirectory': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'modellist': [('get', 'ModelList', 202, (), 'IModelList')],
        'addmodel': [('method', 'AddModel', 203, (('Model', 'IModel', False),), None)],
        'removemodel': [('method', 'RemoveModel', 204, (('Model', 'IModel', False),), None)],
        'countmodel': [('get', 'CountModel', 205, (), 'I4')],
        'delete': [('method', 'Delete', 206, (), None)],
        'translation': [('get', 'Translation', 207, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 207, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
    },
    'IFieldBI': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'fieldtype': [('get', 'FieldType', 202, (), 'FieldType'), ('put', 'FieldType', 202, (('value', 'FieldType', False),), None)],
        'size': [('get', 'Size', 203, (), 'I4'), ('put', 'Size', 203, (('value', 'I4', False),), None)],
        'sqlname': [('get', 'SQLName', 204, (), 'BSTR'), ('put', 'SQLName', 204, (('value', 'BSTR', False),), None)],
        'sourcetable': [('get', 'SourceTable', 205, (), 'ITable')],
        'valuelist': [('get', 'ValueList', 206, (), 'ITextList')],
        'refreshvaluelist': [('method', 'RefreshValueList', 207, (('errorMessage', 'BSTR', True),), 'Bool')],
        'delete': [('method', 'Delete', 208, (), None)],
        'sourcemodel': [('get', 'SourceModel', 209, (), 'IModel')],
        'aliassql': [('get', 'AliasSQL', 210, (), 'BSTR')],
        'isfieldconso': [('get', 'IsFieldConso', 211, (), 'Bool')],
        'asfieldconso': [('get', 'AsFieldConso', 212, (), 'FieldConso')],
        'formula': [('get', 'Formula', 301, (), 'BSTR'), ('put', 'Formula', 301, (('value', 'BSTR', False),), None)],
        'aggregation': [('get', 'Aggregation', 302, (), 'AggregationType'), ('put', 'Aggregation', 302, (('value', 'AggregationType', False),), None)],
        'sort': [('get', 'Sort', 303, (), 'SortType'), ('put', 'Sort', 303, (('value', 'SortType', False),), None)],
        'isindex': [('get', 'IsIndex', 304, (), 'Bool'), ('put', 'IsIndex', 304, (('value', 'Bool', False),), None)],
        'isvisible': [('get', 'IsVisible', 305, (), 'Bool'), ('put', 'IsVisible', 305, (('value', 'Bool', False),), None)],
        'issqlnamecustomized': [('get', 'IsSQLNameCustomized', 306, (), 'Bool'), ('put', 'IsSQLNameCustomized', 306, (('value', 'Bool', False),), None)],
        'parentgroup': [('get', 'parentGroup', 307, (), 'IFieldBI'), ('put', 'parentGroup', 307, (('value', 'IFieldBI', False),), None)],
        'iscalculatedbydb': [('get', 'IsCalculatedByDB', 308, (), 'Bool'), ('put', 'IsCalculatedByDB', 308, (('value', 'Bool', False),), None)],
        'qualification': [('get', 'Qualification', 309, (), 'QualificationType'), ('put', 'Qualification', 309, (('value', 'QualificationType', False),), None)],
        'isgroup': [('get', 'IsGroup', 310, (), 'Bool')],
        'asfield': [('get', 'AsField', 311, (), 'IField')],
        'description': [('get', 'Description', 312, (), 'BSTR'), ('put', 'Description', 312, (('value', 'BSTR', False),), None)],
        'sourcefield': [('get', 'SourceField', 313, (), 'IField')],
        'getsourcefieldlist': [('method', 'GetSourceFieldList', 314, (), 'FieldList')],
        'formulaaggregation': [('get', 'FormulaAggregation', 315, (), 'FormulaAggregationType'), ('put', 'FormulaAggregation', 315, (('value', 'FormulaAggregationType', False),), None)],
        'istotalcalculatedfromformula': [('get', 'IsTotalCalculatedFromFormula', 316, (), 'Bool'), ('put', 'IsTotalCalculatedFromFormula', 316, (('value', 'Bool', False),), None)],
        'numberformat': [('get', 'NumberFormat', 317, (), 'BSTR'), ('put', 'NumberFormat', 317, (('value', 'BSTR', False),), None)],
        'displayformat': [('get', 'DisplayFormat', 318, (), 'BSTR'), ('put', 'DisplayFormat', 318, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 319, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 319, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'isprimarykey': [('get', 'IsPrimaryKey', 320, (), 'Bool'), ('put', 'IsPrimaryKey', 320, (('value', 'Bool', False),), None)],
    },
    'IJoinList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IJoin')],
    },
    'IJoin': {
        'table1': [('get', 'Table1', 201, (), 'ITable')],
        'table2': [('get', 'Table2', 202, (), 'ITable')],
        'field1': [('get', 'Field1', 203, (), 'IField'), ('put', 'Field1', 203, (('value', 'IField', False),), None)],
        'field2': [('get', 'Field2', 204, (), 'IField'), ('put', 'Field2', 204, (('value', 'IField', False),), None)],
        'type_': [('get', 'Type_', 205, (), 'JoinType'), ('put', 'Type_', 205, (('value', 'JoinType', False),), None)],
        'joinoperator': [('get', 'joinOperator', 206, (), 'OperatorType'), ('put', 'joinOperator', 206, (('value', 'OperatorType', False),), None)],
        'sqltext': [('get', 'SQLText', 207, (), 'BSTR'), ('put', 'SQLText', 207, (('value', 'BSTR', False),), None)],
        'isdynamicsqltext': [('get', 'IsDynamicSQLText', 208, (), 'Bool'), ('put', 'IsDynamicSQLText', 208, (('value', 'Bool', False),), None)],
        'delete': [('method', 'Delete', 209, (), None)],
        'color': [('get', 'Color', 210, (), 'I4'), ('put', 'Color', 210, (('value', 'I4', False),), None)],
    },
    'IFilterList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IFilterGeneral')],
    },
    'IFilterGeneral': {
        'isnot': [('get', 'IsNot', 201, (), 'Bool'), ('put', 'IsNot', 201, (('value', 'Bool', False),), None)],
        'delete': [('method', 'Delete', 202, (), None)],
        'isgroup': [('get', 'IsGroup', 203, (), 'Bool')],
        'asfilter': [('get', 'AsFilter', 204, (), 'IFilter')],
        'isfilter': [('get', 'IsFilter', 205, (), 'Bool')],
        'asgroup': [('get', 'AsGroup', 206, (), 'IFilterGroup')],
        'isfilterreport': [('get', 'IsFilterReport', 207, (), 'Bool')],
        'asfilterreport': [('get', 'AsFilterReport', 208, (), 'IFilterReport')],
    },
    'IFilterGroup': {
        'isnot': [('get', 'IsNot', 201, (), 'Bool'), ('put', 'IsNot', 201, (('value', 'Bool', False),), None)],
        'delete': [('method', 'Delete', 202, (), None)],
        'isgroup': [('get', 'IsGroup', 203, (), 'Bool')],
        'asfilter': [('get', 'AsFilter', 204, (), 'IFilter')],
        'isfilter': [('get', 'IsFilter', 205, (), 'Bool')],
        'asgroup': [('get', 'AsGroup', 206, (), 'IFilterGroup')],
        'isfilterreport': [('get', 'IsFilterReport', 207, (), 'Bool')],
        'asfilterreport': [('get', 'AsFilterReport', 208, (), 'IFilterReport')],
        'logicaloperator': [('get', 'LogicalOperator', 210, (), 'LogicalOperatorType'), ('put', 'LogicalOperator', 210, (('value', 'LogicalOperatorType', False),), None)],
        'filterlist': [('get', 'FilterList', 301, (), 'IFilterList')],
        'addgroup': [('method', 'AddGroup', 302, (), 'IFilterGroup')],
        'addfilter': [('method', 'AddFilter', 303, (), 'IFilter')],
    },
    'IFilter': {
        'isnot': [('get', 'IsNot', 201, (), 'Bool'), ('put', 'IsNot', 201, (('value', 'Bool', False),), None)],
        'delete': [('method', 'Delete', 202, (), None)],
        'isgroup': [('get', 'IsGroup', 203, (), 'Bool')],
        'asfilter': [('get', 'AsFilter', 204, (), 'IFilter')],
        'isfilter': [('get', 'IsFilter', 205, (), 'Bool')],
        'asgroup': [('get', 'AsGroup', 206, (), 'IFilterGroup')],
        'isfilterreport': [('get', 'IsFilterReport', 207, (), 'Bool')],
        'asfilterreport': [('get', 'AsFilterReport', 208, (), 'IFilterReport')],
        'filteroperator': [('get', 'FilterOperator', 301, (), 'OperatorType'), ('put', 'FilterOperator', 301, (('value', 'OperatorType', False),), None)],
        'field': [('get', 'Field', 302, (), 'IField'), ('put', 'Field', 302, (('value', 'IField', False),), None)],
        'value2': [('get', 'Value2', 303, (), 'BSTR'), ('put', 'Value2', 303, (('value', 'BSTR', False),), None)],
        'isactive': [('get', 'IsActive', 308, (), 'Bool'), ('put', 'IsActive', 308, (('value', 'Bool', False),), None)],
        'value1': [('get', 'Value1', 304, (), 'ITextList')],
        'sqltext': [('get', 'SQLText', 305, (), 'BSTR'), ('put', 'SQLText', 305, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 306, (), 'Bool'), ('put', 'IsAutomaticSQLText', 306, (('value', 'Bool', False),), None)],
        'sourcemodel': [('get', 'SourceModel', 307, (), 'IModel')],
        'type': [('get', 'type', 309, (), 'FilterType'), ('put', 'type', 309, (('value', 'FilterType', False),), None)],
        'targetfield1': [('get', 'TargetField1', 310, (), 'IField'), ('put', 'TargetField1', 310, (('value', 'IField', False),), None)],
        'targetfield2': [('get', 'TargetField2', 311, (), 'IField'), ('put', 'TargetField2', 311, (('value', 'IField', False),), None)],
        'isalwaysapplied': [('get', 'IsAlwaysApplied', 312, (), 'Bool'), ('put', 'IsAlwaysApplied', 312, (('value', 'Bool', False),), None)],
        'displaytext': [('get', 'DisplayText', 313, (), 'BSTR')],
        'attribute1': [('get', 'Attribute1', 314, (), 'ITextList')],
        'attribute2': [('get', 'Attribute2', 315, (), 'BSTR'), ('put', 'Attribute2', 315, (('value', 'BSTR', False),), None)],
    },
    'IAuthorizedModelList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IAuthorizedModel')],
    },
    'IAuthorizedModel': {
        'delete': [('method', 'Delete', 201, (), None)],
        'distributeddirectory': [('get', 'DistributedDirectory', 202, (), 'IDistributedDirectory'), ('put', 'DistributedDirectory', 202, (('value', 'IDistributedDirectory', False),), None)],
        'model': [('get', 'Model', 203, (), 'IModel'), ('put', 'Model', 203, (('value', 'IModel', False),), None)],
        'excludedfieldlist': [('get', 'ExcludedFieldList', 204, (), 'IFieldList')],
        'excludefield': [('method', 'ExcludeField', 205, (('Field', 'IFieldBI', False),), None)],
        'includefield': [('method', 'IncludeField', 206, (('Field', 'IFieldBI', False),), None)],
    },
    'ITextModel': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'tablelist': [('get', 'TableList', 202, (), 'ITableList')],
        'fullname': [('get', 'fullName', 203, (), 'BSTR')],
        'delete': [('method', 'Delete', 204, (), None)],
        'joinlist': [('get', 'JoinList', 205, (), 'IJoinList')],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 206, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 207, (), 'IFilterGroup')],
        'fieldlist': [('get', 'FieldList', 208, (), 'IFieldBIList')],
        'description': [('get', 'Description', 209, (), 'BSTR'), ('put', 'Description', 209, (('value', 'BSTR', False),), None)],
        'isloading': [('get', 'IsLoading', 210, (), 'Bool'), ('put', 'IsLoading', 210, (('value', 'Bool', False),), None)],
        'iscountline': [('get', 'IsCountLine', 211, (), 'Bool'), ('put', 'IsCountLine', 211, (('value', 'Bool', False),), None)],
        'updatefrequency': [('get', 'UpdateFrequency', 212, (), 'FrequencyType'), ('put', 'UpdateFrequency', 212, (('value', 'FrequencyType', False),), None)],
        'updatedate': [('get', 'UpdateDate', 213, (), 'DATE'), ('put', 'UpdateDate', 213, (('value', 'DATE', False),), None)],
        'insertiontype': [('get', 'InsertionType', 214, (), 'InsertionType'), ('put', 'InsertionType', 214, (('value', 'InsertionType', False),), None)],
        'istimeout': [('get', 'IsTimeOut', 215, (), 'Bool'), ('put', 'IsTimeOut', 215, (('value', 'Bool', False),), None)],
        'timeout': [('get', 'TimeOut', 216, (), 'DATE'), ('put', 'TimeOut', 216, (('value', 'DATE', False),), None)],
        'issqltableautomaticallynamed': [('get', 'IsSQLTableAutomaticallyNamed', 217, (), 'Bool'), ('put', 'IsSQLTableAutomaticallyNamed', 217, (('value', 'Bool', False),), None)],
        'sqltablename': [('get', 'SQLTableName', 218, (), 'BSTR'), ('put', 'SQLTableName', 218, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 219, (), 'Bool'), ('put', 'IsAutomaticSQLText', 219, (('value', 'Bool', False),), None)],
        'sqltext': [('get', 'SQLText', 220, (), 'BSTR'), ('put', 'SQLText', 220, (('value', 'BSTR', False),), None)],
        'addtransformedfield': [('method', 'AddTransformedField', 221, (('name', 'BSTR', False), ('aFieldType', 'FieldType', False), ('Size', 'I4', False), ('FormulaText', 'BSTR', False), ('IsCalculatedByDB', 'Bool', False)), 'IFieldBI')],
        'addtable': [('method', 'AddTable', 222, (('tableName', 'BSTR', False), ('alias', 'BSTR', False), ('Top', 'I4', False), ('Left', 'I4', False), ('Height', 'I4', False), ('Width', 'I4', False)), 'ITable')],
        'addjoin': [('method', 'AddJoin', 223, (('Field1', 'IField', False), ('Field2', 'IField', False), ('type', 'JoinType', False), ('joinOperator', 'OperatorType', False)), 'IJoin')],
        'addgroupfield': [('method', 'AddGroupField', 224, (('name', 'BSTR', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'addfieldbi': [('method', 'AddFieldBI', 225, (('SourceField', 'IField', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'isexcelmodel': [('get', 'IsExcelModel', 226, (), 'Bool')],
        'istextmodel': [('get', 'IsTextModel', 227, (), 'Bool')],
        'isconsomodel': [('get', 'IsConsoModel', 228, (), 'Bool')],
        'asexcelmodel': [('get', 'AsExcelModel', 229, (), 'ExcelModel')],
        'astextmodel': [('get', 'AsTextModel', 230, (), 'TextModel')],
        'asconsomodel': [('get', 'AsConsoModel', 231, (), 'ConsoModel')],
        'type': [('get', 'type', 232, (), 'ModelType')],
        'folder': [('get', 'folder', 233, (), 'BSTR')],
        'asmodel': [('get', 'AsModel', 234, (), 'Model')],
        'ismodified': [('get', 'IsModified', 235, (), 'Bool')],
        'querylist': [('get', 'QueryList', 236, (), 'IQueryList')],
        'addquery': [('method', 'AddQuery', 237, (('name', 'BSTR', False),), 'IQuery')],
        'virtuallinklist': [('get', 'VirtualLinkList', 238, (), 'VirtualLinkList')],
        'addvirtuallink': [('method', 'AddVirtualLink', 239, (('Field1', 'IField', False), ('Field2', 'IField', False)), 'VirtualLink')],
        'duplicateto': [('method', 'DuplicateTo', 240, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Model')],
        'moveto': [('method', 'MoveTo', 241, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Bool')],
        'sourceconnection': [('get', 'SourceConnection', 242, (), 'Connection')],
        'deletelinesisautomaticsqltext': [('get', 'DeleteLinesIsAutomaticSQLText', 243, (), 'Bool'), ('put', 'DeleteLinesIsAutomaticSQLText', 243, (('value', 'Bool', False),), None)],
        'deletelinessqltext': [('get', 'DeleteLinesSQLText', 244, (), 'BSTR'), ('put', 'DeleteLinesSQLText', 244, (('value', 'BSTR', False),), None)],
        'deletelinesfield': [('get', 'DeleteLinesField', 245, (), 'IFieldBI'), ('put', 'DeleteLinesField', 245, (('value', 'IFieldBI', False),), None)],
        'deletelinesoperator': [('get', 'DeleteLinesOperator', 246, (), 'OperatorType'), ('put', 'DeleteLinesOperator', 246, (('value', 'OperatorType', False),), None)],
        'deletelinesvalue1': [('get', 'DeleteLinesValue1', 247, (), 'TextList')],
        'deletelinesvalue2': [('get', 'DeleteLinesValue2', 248, (), 'BSTR'), ('put', 'DeleteLinesValue2', 248, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 249, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 249, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'destinationpath': [('get', 'DestinationPath', 250, (), 'BSTR'), ('put', 'DestinationPath', 250, (('value', 'BSTR', False),), None)],
        'iscsvwithlabel': [('get', 'IsCSVWithLabel', 251, (), 'Bool'), ('put', 'IsCSVWithLabel', 251, (('value', 'Bool', False),), None)],
        'isincludesourcemodel': [('get', 'IsIncludeSourceModel', 252, (), 'Bool'), ('put', 'IsIncludeSourceModel', 252, (('value', 'Bool', False),), None)],
        'countmultipleraws': [('get', 'CountMultipleRaws', 253, (), 'I4'), ('put', 'CountMultipleRaws', 253, (('value', 'I4', False),), None)],
        'insertiondestination': [('get', 'InsertionDestination', 254, (), 'InsertionDestinationType'), ('put', 'InsertionDestination', 254, (('value', 'InsertionDestinationType', False),), None)],
        'keyinsertupdate': [('get', 'KeyInsertUpdate', 255, (), 'IFieldBI'), ('put', 'KeyInsertUpdate', 255, (('value', 'IFieldBI', False),), None)],
        'sourcefile': [('get', 'SourceFile', 301, (), 'BSTR'), ('put', 'SourceFile', 301, (('value', 'BSTR', False),), None)],
        'fullsourcefile': [('get', 'FullSourceFile', 302, (), 'BSTR')],
        'separator': [('get', 'Separator', 303, (), 'BSTR'), ('put', 'Separator', 303, (('value', 'BSTR', False),), None)],
        'firstline': [('get', 'FirstLine', 304, (), 'I4'), ('put', 'FirstLine', 304, (('value', 'I4', False),), None)],
        'labellinenumber': [('get', 'LabelLineNumber', 305, (), 'I4'), ('put', 'LabelLineNumber', 305, (('value', 'I4', False),), None)],
        'isautomaticfieldupdate': [('get', 'IsAutomaticFieldUpdate', 306, (), 'Bool'), ('put', 'IsAutomaticFieldUpdate', 306, (('value', 'Bool', False),), None)],
        'createtable': [('method', 'CreateTable', 307, (), 'ITable')],
    },
    'IExcelModel': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'tablelist': [('get', 'TableList', 202, (), 'ITableList')],
        'fullname': [('get', 'fullName', 203, (), 'BSTR')],
        'delete': [('method', 'Delete', 204, (), None)],
        'joinlist': [('get', 'JoinList', 205, (), 'IJoinList')],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 206, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 207, (), 'IFilterGroup')],
        'fieldlist': [('get', 'FieldList', 208, (), 'IFieldBIList')],
        'description': [('get', 'Description', 209, (), 'BSTR'), ('put', 'Description', 209, (('value', 'BSTR', False),), None)],
        'isloading': [('get', 'IsLoading', 210, (), 'Bool'), ('put', 'IsLoading', 210, (('value', 'Bool', False),), None)],
        'iscountline': [('get', 'IsCountLine', 211, (), 'Bool'), ('put', 'IsCountLine', 211, (('value', 'Bool', False),), None)],
        'updatefrequency': [('get', 'UpdateFrequency', 212, (), 'FrequencyType'), ('put', 'UpdateFrequency', 212, (('value', 'FrequencyType', False),), None)],
        'updatedate': [('get', 'UpdateDate', 213, (), 'DATE'), ('put', 'UpdateDate', 213, (('value', 'DATE', False),), None)],
        'insertiontype': [('get', 'InsertionType', 214, (), 'InsertionType'), ('put', 'InsertionType', 214, (('value', 'InsertionType', False),), None)],
        'istimeout': [('get', 'IsTimeOut', 215, (), 'Bool'), ('put', 'IsTimeOut', 215, (('value', 'Bool', False),), None)],
        'timeout': [('get', 'TimeOut', 216, (), 'DATE'), ('put', 'TimeOut', 216, (('value', 'DATE', False),), None)],
        'issqltableautomaticallynamed': [('get', 'IsSQLTableAutomaticallyNamed', 217, (), 'Bool'), ('put', 'IsSQLTableAutomaticallyNamed', 217, (('value', 'Bool', False),), None)],
        'sqltablename': [('get', 'SQLTableName', 218, (), 'BSTR'), ('put', 'SQLTableName', 218, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 219, (), 'Bool'), ('put', 'IsAutomaticSQLText', 219, (('value', 'Bool', False),), None)],
        'sqltext': [('get', 'SQLText', 220, (), 'BSTR'), ('put', 'SQLText', 220, (('value', 'BSTR', False),), None)],
        'addtransformedfield': [('method', 'AddTransformedField', 221, (('name', 'BSTR', False), ('aFieldType', 'FieldType', False), ('Size', 'I4', False), ('FormulaText', 'BSTR', False), ('IsCalculatedByDB', 'Bool', False)), 'IFieldBI')],
        'addtable': [('method', 'AddTable', 222, (('tableName', 'BSTR', False), ('alias', 'BSTR', False), ('Top', 'I4', False), ('Left', 'I4', False), ('Height', 'I4', False), ('Width', 'I4', False)), 'ITable')],
        'addjoin': [('method', 'AddJoin', 223, (('Field1', 'IField', False), ('Field2', 'IField', False), ('type', 'JoinType', False), ('joinOperator', 'OperatorType', False)), 'IJoin')],
        'addgroupfield': [('method', 'AddGroupField', 224, (('name', 'BSTR', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'addfieldbi': [('method', 'AddFieldBI', 225, (('SourceField', 'IField', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'isexcelmodel': [('get', 'IsExcelModel', 226, (), 'Bool')],
        'istextmodel': [('get', 'IsTextModel', 227, (), 'Bool')],
        'isconsomodel': [('get', 'IsConsoModel', 228, (), 'Bool')],
        'asexcelmodel': [('get', 'AsExcelModel', 229, (), 'ExcelModel')],
        'astextmodel': [('get', 'AsTextModel', 230, (), 'TextModel')],
        'asconsomodel': [('get', 'AsConsoModel', 231, (), 'ConsoModel')],
        'type': [('get', 'type', 232, (), 'ModelType')],
        'folder': [('get', 'folder', 233, (), 'BSTR')],
        'asmodel': [('get', 'AsModel', 234, (), 'Model')],
        'ismodified': [('get', 'IsModified', 235, (), 'Bool')],
        'querylist': [('get', 'QueryList', 236, (), 'IQueryList')],
        'addquery': [('method', 'AddQuery', 237, (('name', 'BSTR', False),), 'IQuery')],
        'virtuallinklist': [('get', 'VirtualLinkList', 238, (), 'VirtualLinkList')],
        'addvirtuallink': [('method', 'AddVirtualLink', 239, (('Field1', 'IField', False), ('Field2', 'IField', False)), 'VirtualLink')],
        'duplicateto': [('method', 'DuplicateTo', 240, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Model')],
        'moveto': [('method', 'MoveTo', 241, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Bool')],
        'sourceconnection': [('get', 'SourceConnection', 242, (), 'Connection')],
        'deletelinesisautomaticsqltext': [('get', 'DeleteLinesIsAutomaticSQLText', 243, (), 'Bool'), ('put', 'DeleteLinesIsAutomaticSQLText', 243, (('value', 'Bool', False),), None)],
        'deletelinessqltext': [('get', 'DeleteLinesSQLText', 244, (), 'BSTR'), ('put', 'DeleteLinesSQLText', 244, (('value', 'BSTR', False),), None)],
        'deletelinesfield': [('get', 'DeleteLinesField', 245, (), 'IFieldBI'), ('put', 'DeleteLinesField', 245, (('value', 'IFieldBI', False),), None)],
        'deletelinesoperator': [('get', 'DeleteLinesOperator', 246, (), 'OperatorType'), ('put', 'DeleteLinesOperator', 246, (('value', 'OperatorType', False),), None)],
        'deletelinesvalue1': [('get', 'DeleteLinesValue1', 247, (), 'TextList')],
        'deletelinesvalue2': [('get', 'DeleteLinesValue2', 248, (), 'BSTR'), ('put', 'DeleteLinesValue2', 248, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 249, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 249, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'destinationpath': [('get', 'DestinationPath', 250, (), 'BSTR'), ('put', 'DestinationPath', 250, (('value', 'BSTR', False),), None)],
        'iscsvwithlabel': [('get', 'IsCSVWithLabel', 251, (), 'Bool'), ('put', 'IsCSVWithLabel', 251, (('value', 'Bool', False),), None)],
        'isincludesourcemodel': [('get', 'IsIncludeSourceModel', 252, (), 'Bool'), ('put', 'IsIncludeSourceModel', 252, (('value', 'Bool', False),), None)],
        'countmultipleraws': [('get', 'CountMultipleRaws', 253, (), 'I4'), ('put', 'CountMultipleRaws', 253, (('value', 'I4', False),), None)],
        'insertiondestination': [('get', 'InsertionDestination', 254, (), 'InsertionDestinationType'), ('put', 'InsertionDestination', 254, (('value', 'InsertionDestinationType', False),), None)],
        'keyinsertupdate': [('get', 'KeyInsertUpdate', 255, (), 'IFieldBI'), ('put', 'KeyInsertUpdate', 255, (('value', 'IFieldBI', False),), None)],
        'sourcefile': [('get', 'SourceFile', 301, (), 'BSTR'), ('put', 'SourceFile', 301, (('value', 'BSTR', False),), None)],
        'fullsourcefile': [('get', 'FullSourceFile', 302, (), 'BSTR')],
        'sheetnumber': [('get', 'SheetNumber', 303, (), 'I4'), ('put', 'SheetNumber', 303, (('value', 'I4', False),), None)],
        'sheetname': [('get', 'SheetName', 304, (), 'BSTR'), ('put', 'SheetName', 304, (('value', 'BSTR', False),), None)],
        'ischoicebynumber': [('get', 'IsChoiceByNumber', 305, (), 'Bool'), ('put', 'IsChoiceByNumber', 305, (('value', 'Bool', False),), None)],
        'firstline': [('get', 'FirstLine', 306, (), 'I4'), ('put', 'FirstLine', 306, (('value', 'I4', False),), None)],
        'labellinenumber': [('get', 'LabelLineNumber', 307, (), 'I4'), ('put', 'LabelLineNumber', 307, (('value', 'I4', False),), None)],
        'isautomaticfieldupdate': [('get', 'IsAutomaticFieldUpdate', 308, (), 'Bool'), ('put', 'IsAutomaticFieldUpdate', 308, (('value', 'Bool', False),), None)],
        'createtable': [('method', 'CreateTable', 309, (), 'ITable')],
    },
    'ITextList': {
        'add': [('method', 'Add', 201, (('Value', 'BSTR', False),), None)],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'BSTR')],
        'count': [('get', 'Count', 203, (), 'I4')],
        'delete': [('method', 'Delete', 204, (('index', 'I4', False),), None)],
        'has': [('get', 'Has', 205, (('Value', 'BSTR', False),), 'Bool')],
        'value': [('get', 'Value', 206, (('Key', 'BSTR', False),), 'BSTR'), ('put', 'Value', 206, (('Key', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'clear': [('method', 'Clear', 207, (), None)],
        'setvalue': [('method', 'SetValue', 208, (('Key', 'BSTR', False), ('Value', 'BSTR', False)), None)],
    },
    'IProjectList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IProject')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False),), 'IProject')],
        'addnew': [('method', 'AddNew', 204, (), 'IProject')],
        'save': [('method', 'Save', 205, (), None)],
    },
    'IProject': {
        'load': [('method', 'Load', 201, (('WithSplash', 'Bool', False),), None)],
        'name': [('get', 'name', 202, (), 'BSTR'), ('put', 'name', 202, (('value', 'BSTR', False),), None)],
        'connectionlist': [('get', 'ConnectionList', 203, (), 'IConnectionList')],
        'dw': [('get', 'DW', 204, (), 'IConnection')],
        'userlist': [('get', 'UserList', 205, (), 'IUserList')],
        'distributeddirectorylist': [('get', 'DistributedDirectoryList', 206, (), 'IDistributedDirectoryList')],
        'kernfoldpath': [('get', 'KernfoldPath', 207, (), 'BSTR'), ('put', 'KernfoldPath', 207, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 208, (), None)],
        'nameandkernfoldpath': [('get', 'NameAndKernfoldPath', 209, (), 'BSTR')],
        'isprojectmessenger': [('get', 'IsProjectMessenger', 210, (), 'Bool')],
        'asprojectmessenger': [('get', 'AsProjectMessenger', 211, (), 'IProjectMessenger')],
        'isprojectbuilder': [('get', 'IsProjectBuilder', 212, (), 'Bool')],
        'asprojectbuilder': [('get', 'AsProjectBuilder', 213, (), 'IProjectBuilder')],
        'isetl': [('get', 'IsETL', 214, (), 'Bool'), ('put', 'IsETL', 214, (('value', 'Bool', False),), None)],
        'loaduserlist': [('method', 'LoadUserList', 215, (), 'Bool')],
        'isprojectweb': [('get', 'IsProjectWeb', 216, (), 'Bool')],
        'asprojectweb': [('get', 'AsProjectWeb', 217, (), 'IProjectWeb')],
        'languagelist': [('get', 'LanguageList', 218, (), 'LanguageList')],
        'savelanguagelist': [('method', 'SaveLanguageList', 219, (), None)],
        'i18nentity': [('get', 'I18nEntity', 220, (('i18n', 'I18nType', False),), 'I18nEntity')],
        'attributs': [('get', 'Attributs', 221, (), 'TextList')],
        'saveproperties': [('method', 'SaveProperties', 222, (), None)],
    },
    'IApplicationBuilder': {
        'version': [('get', 'Version', 201, (), 'BSTR')],
        'projectlist': [('get', 'ProjectList', 202, (), 'IProjectList')],
        'isusesexcel': [('get', 'IsUsesExcel', 204, (), 'Bool'), ('put', 'IsUsesExcel', 204, (('value', 'Bool', False),), None)],
        'currentproject': [('get', 'CurrentProject', 203, (), 'IProjectBuilder'), ('put', 'CurrentProject', 203, (('value', 'IProjectBuilder', False),), None)],
        'publisher': [('get', 'Publisher', 205, (), 'BSTR')],
        'preference': [('get', 'Preference', 206, (), 'PreferenceBuilder')],
        'isexcelvisible': [('get', 'IsExcelVisible', 207, (), 'Bool'), ('put', 'IsExcelVisible', 207, (('value', 'Bool', False),), None)],
    },
    'IProjectBuilder': {
        'load': [('method', 'Load', 201, (('WithSplash', 'Bool', False),), None)],
        'name': [('get', 'name', 202, (), 'BSTR'), ('put', 'name', 202, (('value', 'BSTR', False),), None)],
        'connectionlist': [('get', 'ConnectionList', 203, (), 'IConnectionList')],
        'dw': [('get', 'DW', 204, (), 'IConnection')],
        'userlist': [('get', 'UserList', 205, (), 'IUserList')],
        'distributeddirectorylist': [('get', 'DistributedDirectoryList', 206, (), 'IDistributedDirectoryList')],
        'kernfoldpath': [('get', 'KernfoldPath', 207, (), 'BSTR'), ('put', 'KernfoldPath', 207, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 208, (), None)],
        'nameandkernfoldpath': [('get', 'NameAndKernfoldPath', 209, (), 'BSTR')],
        'isprojectmessenger': [('get', 'IsProjectMessenger', 210, (), 'Bool')],
        'asprojectmessenger': [('get', 'AsProjectMessenger', 211, (), 'IProjectMessenger')],
        'isprojectbuilder': [('get', 'IsProjectBuilder', 212, (), 'Bool')],
        'asprojectbuilder': [('get', 'AsProjectBuilder', 213, (), 'IProjectBuilder')],
        'isetl': [('get', 'IsETL', 214, (), 'Bool'), ('put', 'IsETL', 214, (('value', 'Bool', False),), None)],
        'loaduserlist': [('method', 'LoadUserList', 215, (), 'Bool')],
        'isprojectweb': [('get', 'IsProjectWeb', 216, (), 'Bool')],
        'asprojectweb': [('get', 'AsProjectWeb', 217, (), 'IProjectWeb')],
        'languagelist': [('get', 'LanguageList', 218, (), 'LanguageList')],
        'savelanguagelist': [('method', 'SaveLanguageList', 219, (), None)],
        'i18nentity': [('get', 'I18nEntity', 220, (('i18n', 'I18nType', False),), 'I18nEntity')],
        'attributs': [('get', 'Attributs', 221, (), 'TextList')],
        'saveproperties': [('method', 'SaveProperties', 222, (), None)],
        'report': [('get', 'Report', 301, (), 'IReport')],
        'loadwithuser': [('method', 'LoadWithUser', 302, (('WithSplash', 'Bool', False), ('User', 'User', False)), None)],
    },
    'IReport': {
        'distributeddirectory': [('get', 'DistributedDirectory', 201, (), 'IDistributedDirectory'), ('put', 'DistributedDirectory', 201, (('value', 'IDistributedDirectory', False),), None)],
        'model': [('get', 'Model', 202, (), 'IModel'), ('put', 'Model', 202, (('value', 'IModel', False),), None)],
        'type_': [('get', 'Type_', 203, (), 'ReportType'), ('put', 'Type_', 203, (('value', 'ReportType', False),), None)],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 204, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 205, (), 'IFilterGroup')],
        'indicatoralignment': [('get', 'IndicatorAlignment', 206, (), 'AlignmentType'), ('put', 'IndicatorAlignment', 206, (('value', 'AlignmentType', False),), None)],
        'cellalignment': [('get', 'CellAlignment', 207, (), 'AlignmentType'), ('put', 'CellAlignment', 207, (('value', 'AlignmentType', False),), None)],
        'isrowlabels': [('get', 'IsRowLabels', 208, (), 'VARIANT'), ('put', 'IsRowLabels', 208, (('value', 'VARIANT', False),), None)],
        'iscolumnlabels': [('get', 'IsColumnLabels', 209, (), 'Bool'), ('put', 'IsColumnLabels', 209, (('value', 'Bool', False),), None)],
        'isindicatorlabels': [('get', 'IsIndicatorLabels', 210, (), 'Bool'), ('put', 'IsIndicatorLabels', 210, (('value', 'Bool', False),), None)],
        'islistinglabels': [('get', 'IsListingLabels', 211, (), 'Bool'), ('put', 'IsListingLabels', 211, (('value', 'Bool', False),), None)],
        'isautomaticfilter': [('get', 'IsAutomaticFilter', 212, (), 'Bool'), ('put', 'IsAutomaticFilter', 212, (('value', 'Bool', False),), None)],
        'iszebraformat': [('get', 'IsZebraFormat', 213, (), 'Bool'), ('put', 'IsZebraFormat', 213, (('value', 'Bool', False),), None)],
        'isrunwithchart': [('get', 'IsRunWithChart', 214, (), 'Bool'), ('put', 'IsRunWithChart', 214, (('value', 'Bool', False),), None)],
        'iswithoutdrawtotals': [('get', 'IsWithoutdrawTotals', 215, (), 'Bool'), ('put', 'IsWithoutdrawTotals', 215, (('value', 'Bool', False),), None)],
        'istimestamp': [('get', 'IsTimestamp', 216, (), 'Bool'), ('put', 'IsTimestamp', 216, (('value', 'Bool', False),), None)],
        'isresizecolumns': [('get', 'IsResizeColumns', 217, (), 'Bool'), ('put', 'IsResizeColumns', 217, (('value', 'Bool', False),), None)],
        'ismergecells': [('get', 'IsMergeCells', 218, (), 'Bool'), ('put', 'IsMergeCells', 218, (('value', 'Bool', False),), None)],
        'isdrilluprows': [('get', 'IsDrillUpRows', 219, (), 'Bool'), ('put', 'IsDrillUpRows', 219, (('value', 'Bool', False),), None)],
        'isdrillupcolumns': [('get', 'IsDrillUpColumns', 220, (), 'Bool'), ('put', 'IsDrillUpColumns', 220, (('value', 'Bool', False),), None)],
        'isdistinct': [('get', 'IsDistinct', 221, (), 'Bool'), ('put', 'IsDistinct', 221, (('value', 'Bool', False),), None)],
        'isassignformat': [('get', 'IsAssignFormat', 222, (), 'Bool'), ('put', 'IsAssignFormat', 222, (('value', 'Bool', False),), None)],
        'isassigndisplayformat': [('get', 'IsAssignDisplayFormat', 223, (), 'Bool'), ('put', 'IsAssignDisplayFormat', 223, (('value', 'Bool', False),), None)],
        'charttitle': [('get', 'ChartTitle', 224, (), 'BSTR'), ('put', 'ChartTitle', 224, (('value', 'BSTR', False),), None)],
        'isareaoneachfield': [('get', 'IsAreaOnEachField', 225, (), 'Bool'), ('put', 'IsAreaOnEachField', 225, (('value', 'Bool', False),), None)],
        'isareawholelisting': [('get', 'IsAreaWholeListing', 226, (), 'Bool'), ('put', 'IsAreaWholeListing', 226, (('value', 'Bool', False),), None)],
        'areaname': [('get', 'AreaName', 227, (), 'BSTR'), ('put', 'AreaName', 227, (('value', 'BSTR', False),), None)],
        'ishypertextlinks': [('get', 'IsHypertextLinks', 228, (), 'Bool'), ('put', 'IsHypertextLinks', 228, (('value', 'Bool', False),), None)],
        'isdisplayallvalue': [('get', 'IsDisplayAllValue', 229, (), 'Bool'), ('put', 'IsDisplayAllValue', 229, (('value', 'Bool', False),), None)],
        'isautomaticdisplayfiltervalues': [('get', 'IsAutomaticDisplayFilterValues', 230, (), 'Bool'), ('put', 'IsAutomaticDisplayFilterValues', 230, (('value', 'Bool', False),), None)],
        'isemptyreport': [('get', 'IsEmptyReport', 231, (), 'Bool'), ('put', 'IsEmptyReport', 231, (('value', 'Bool', False),), None)],
        'isadddeleterows': [('get', 'IsAddDeleteRows', 232, (), 'Bool'), ('put', 'IsAddDeleteRows', 232, (('value', 'Bool', False),), None)],
        'isadddeletecolumns': [('get', 'IsAddDeleteColumns', 233, (), 'Bool'), ('put', 'IsAddDeleteColumns', 233, (('value', 'Bool', False),), None)],
        'loadfromfile': [('method', 'LoadFromFile', 234, (('aFile', 'BSTR', False),), None)],
        'savetofile': [('method', 'SaveToFile', 235, (('aFile', 'BSTR', False),), None)],
        'rowfieldlist': [('get', 'RowFieldList', 236, (), 'IFieldReportList')],
        'columnfieldlist': [('get', 'ColumnFieldList', 237, (), 'IFieldReportList')],
        'indicatorfieldlist': [('get', 'IndicatorFieldList', 238, (), 'IFieldReportList')],
        'listingfieldlist': [('get', 'ListingFieldList', 239, (), 'IFieldReportList')],
        'cellfieldlist': [('get', 'CellFieldList', 240, (), 'IFieldReportList')],
        'breakingfieldlist': [('get', 'BreakingFieldList', 241, (), 'IFieldReportList')],
        'addrowfield': [('method', 'AddRowField', 242, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'addcolumnfield': [('method', 'AddColumnField', 243, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'addindicatorfield': [('method', 'AddIndicatorField', 244, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'addlistingfield': [('method', 'AddListingField', 245, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'addcellfield': [('method', 'AddCellField', 246, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'addbreakingfield': [('method', 'AddBreakingField', 247, (('SourceField', 'IFieldBI', False),), 'IFieldReport')],
        'hasreportselected': [('get', 'HasReportSelected', 248, (), 'Bool')],
        'load': [('method', 'Load', 249, (), None)],
        'execute': [('method', 'Execute', 250, (('IsDisplayStandBy', 'Bool', False),), None)],
        'cellformat': [('get', 'CellFormat', 251, (('CellDisposition', 'CellDispositionType', False),), 'CellFormat')],
        'createreport': [('method', 'CreateReport', 252, (), 'IBreakingCellArray')],
        'charttype': [('get', 'ChartType', 253, (), 'ChartType'), ('put', 'ChartType', 253, (('value', 'ChartType', False),), None)],
        'chartsubtype': [('get', 'ChartSubType', 254, (), 'ChartSubType'), ('put', 'ChartSubType', 254, (('value', 'ChartSubType', False),), None)],
        'ischart3d': [('get', 'IsChart3D', 255, (), 'Bool'), ('put', 'IsChart3D', 255, (('value', 'Bool', False),), None)],
        'sqltext': [('get', 'SQLText', 256, (), 'BSTR')],
        'ismaster': [('get', 'IsMaster', 257, (), 'Bool'), ('put', 'IsMaster', 257, (('value', 'Bool', False),), None)],
        'isdetail': [('get', 'IsDetail', 258, (), 'Bool'), ('put', 'IsDetail', 258, (('value', 'Bool', False),), None)],
        'detailsheetlist': [('get', 'DetailSheetList', 259, (), 'ITextList')],
        'connect': [('method', 'Connect', 260, (), None)],
        'disconnect': [('method', 'Disconnect', 261, (), None)],
        'isconnected': [('get', 'IsConnected', 262, (), 'Bool')],
        'defaultconditionvalue': [('get', 'DefaultConditionValue', 263, (), 'BSTR'), ('put', 'DefaultConditionValue', 263, (('value', 'BSTR', False),), None)],
        'rowposition': [('get', 'RowPosition', 264, (), 'I4'), ('put', 'RowPosition', 264, (('value', 'I4', False),), None)],
        'columnposition': [('get', 'ColumnPosition', 265, (), 'I4'), ('put', 'ColumnPosition', 265, (('value', 'I4', False),), None)],
        'name': [('get', 'name', 266, (), 'BSTR')],
        'selectedvalues': [('get', 'SelectedValues', 267, (), 'ITextList')],
        'conditionfieldlist': [('get', 'ConditionFieldList', 268, (), 'IFieldReportList')],
        'getrecordlist': [('method', 'GetRecordList', 269, (), 'RecordList')],
        'getvaluefromworkbook': [('method', 'GetValueFromWorkbook', 270, (), None)],
        'horizontalalignement': [('get', 'HorizontalAlignement', 271, (), 'HorizontalAlignmentType'), ('put', 'HorizontalAlignement', 271, (('value', 'HorizontalAlignmentType', False),), None)],
        'verticalalignement': [('get', 'VerticalAlignement', 272, (), 'VerticalAlignmentType'), ('put', 'VerticalAlignement', 272, (('value', 'VerticalAlignmentType', False),), None)],
        'title': [('get', 'Title', 273, (), 'BSTR'), ('put', 'Title', 273, (('value', 'BSTR', False),), None)],
        'breakingfilterdisposition': [('get', 'BreakingFilterDisposition', 274, (), 'BreakingFilterDispositionType'), ('put', 'BreakingFilterDisposition', 274, (('value', 'BreakingFilterDispositionType', False),), None)],
        'getfilterbreakingalerttab': [('method', 'GetFilterBreakingAlertTab', 275, (('Tab', 'CellArray', False),), 'CellArray')],
        'isdetailof': [('get', 'IsDetailOf', 276, (('master', 'Report', False),), 'Bool')],
        'zoommasterdetail': [('method', 'ZoomMasterDetail', 277, (('record', 'Record_', False),), None)],
        'newrecord': [('method', 'NewRecord', 278, (('commaText', 'BSTR', False),), 'Record_')],
        'loaderror': [('get', 'LoadError', 279, (), 'BSTR')],
        'isanimatedchart': [('get', 'IsAnimatedChart', 280, (), 'Bool'), ('put', 'IsAnimatedChart', 280, (('value', 'Bool', False),), None)],
        'isdisplayvaluechart': [('get', 'IsDisplayValueChart', 281, (), 'Bool'), ('put', 'IsDisplayValueChart', 281, (('value', 'Bool', False),), None)],
        'labelvaluemin': [('get', 'LabelValueMin', 282, (), 'BSTR'), ('put', 'LabelValueMin', 282, (('value', 'BSTR', False),), None)],
        'labelvaluemax': [('get', 'LabelValueMax', 283, (), 'BSTR'), ('put', 'LabelValueMax', 283, (('value', 'BSTR', False),), None)],
        'backchartcolor': [('get', 'BackChartColor', 284, (), 'I4'), ('put', 'BackChartColor', 284, (('value', 'I4', False),), None)],
        'backchartcolorhtml': [('get', 'BackChartColorHTML', 285, (), 'BSTR')],
        'islegend': [('get', 'IsLegend', 286, (), 'Bool'), ('put', 'IsLegend', 286, (('value', 'Bool', False),), None)],
        'legendposition': [('get', 'LegendPosition', 287, (), 'LegendPositionType'), ('put', 'LegendPosition', 287, (('value', 'LegendPositionType', False),), None)],
        'isdisplayabscissalabel': [('get', 'IsDisplayAbscissaLabel', 288, (), 'Bool'), ('put', 'IsDisplayAbscissaLabel', 288, (('value', 'Bool', False),), None)],
        'isdisplayordinatelabel': [('get', 'IsDisplayOrdinateLabel', 289, (), 'Bool'), ('put', 'IsDisplayOrdinateLabel', 289, (('value', 'Bool', False),), None)],
        'countdisplayabscissavalue': [('get', 'CountDisplayAbscissaValue', 290, (), 'I4'), ('put', 'CountDisplayAbscissaValue', 290, (('value', 'I4', False),), None)],
        'thresholdcolorfieldlist': [('get', 'ThresholdColorFieldList', 291, (), 'IFieldReportList')],
        'chartwidth': [('get', 'ChartWidth', 292, (), 'I4'), ('put', 'ChartWidth', 292, (('value', 'I4', False),), None)],
        'chartheight': [('get', 'ChartHeight', 293, (), 'I4'), ('put', 'ChartHeight', 293, (('value', 'I4', False),), None)],
        'defaultdisplayvalue': [('get', 'DefaultDisplayValue', 294, (), 'BSTR')],
        'listheight': [('get', 'ListHeight', 295, (), 'I4'), ('put', 'ListHeight', 295, (('value', 'I4', False),), None)],
        'istitleempty': [('get', 'IsTitleEmpty', 296, (), 'Bool')],
        'isdisplaylegendlabel': [('get', 'IsDisplayLegendLabel', 297, (), 'Bool'), ('put', 'IsDisplayLegendLabel', 297, (('value', 'Bool', False),), None)],
        'isdisplayall': [('get', 'IsDisplayAll', 298, (), 'Bool'), ('put', 'IsDisplayAll', 298, (('value', 'Bool', False),), None)],
        'gettimestamp': [('method', 'GetTimestamp', 299, (), 'BSTR')],
        'isusecondition': [('method', 'IsUseCondition', 300, (('nameCondition', 'BSTR', False),), 'Bool')],
        'rank': [('get', 'Rank', 301, (), 'I4')],
        'valueminordinate': [('get', 'ValueMinOrdinate', 302, (), 'BSTR'), ('put', 'ValueMinOrdinate', 302, (('value', 'BSTR', False),), None)],
        'valuemaxordinate': [('get', 'ValueMaxOrdinate', 303, (), 'BSTR'), ('put', 'ValueMaxOrdinate', 303, (('value', 'BSTR', False),), None)],
        'iswithtrend': [('get', 'IsWithTrend', 304, (), 'Bool'), ('put', 'IsWithTrend', 304, (('value', 'Bool', False),), None)],
        'trendvalue': [('get', 'TrendValue', 305, (), 'BSTR'), ('put', 'TrendValue', 305, (('value', 'BSTR', False),), None)],
        'trendlabel': [('get', 'TrendLabel', 306, (), 'BSTR'), ('put', 'TrendLabel', 306, (('value', 'BSTR', False),), None)],
        'trendcolor': [('get', 'TrendColor', 307, (), 'I4'), ('put', 'TrendColor', 307, (('value', 'I4', False),), None)],
        'trendcolorhtml': [('get', 'TrendColorHTML', 308, (), 'BSTR')],
        'createreportasync': [('method', 'CreateReportAsync', 309, (), None)],
        'iscreatereportasyncbusy': [('get', 'IsCreateReportAsyncBusy', 310, (), 'Bool')],
        'resultcreatereportasync': [('get', 'ResultCreateReportAsync', 311, (), 'IBreakingCellArray')],
        'isfieldareaconditionvisible': [('get', 'IsFieldAreaConditionVisible', 312, (), 'Bool'), ('put', 'IsFieldAreaConditionVisible', 312, (('value', 'Bool', False),), None)],
        'isdisplayupdatebutton': [('get', 'IsDisplayUpdateButton', 313, (), 'Bool')],
        'iscreatereportasyncerror': [('get', 'IsCreateReportAsyncError', 314, (), 'Bool')],
        'createreportasyncerrormessage': [('get', 'CreateReportAsyncErrorMessage', 315, (), 'BSTR')],
        'getrecordlistasync': [('method', 'GetRecordListAsync', 316, (), None)],
        'isgetrecordlistasyncbusy': [('get', 'IsGetRecordListAsyncBusy', 317, (), 'Bool')],
        'isgetrecordlistasyncerror': [('get', 'IsGetRecordListAsyncError', 318, (), 'Bool')],
        'getrecordlistasyncerrormessage': [('get', 'GetRecordListAsyncErrorMessage', 319, (), 'BSTR')],
        'resultgetrecordlistasync': [('get', 'ResultGetRecordListAsync', 320, (), 'RecordList')],
        'margin': [('get', 'Margin', 321, (), 'I4'), ('put', 'Margin', 321, (('value', 'I4', False),), None)],
        'ismultireport': [('get', 'IsMultiReport', 322, (), 'Bool')],
        'subreportlist': [('get', 'SubReportList', 323, (), 'IReportList')],
        'isresizerows': [('get', 'IsResizeRows', 324, (), 'Bool'), ('put', 'IsResizeRows', 324, (('value', 'Bool', False),), None)],
    },
    'IFieldReport': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'fieldtype': [('get', 'FieldType', 202, (), 'FieldType'), ('put', 'FieldType', 202, (('value', 'FieldType', False),), None)],
        'size': [('get', 'Size', 203, (), 'I4'), ('put', 'Size', 203, (('value', 'I4', False),), None)],
        'sqlname': [('get', 'SQLName', 204, (), 'BSTR'), ('put', 'SQLName', 204, (('value', 'BSTR', False),), None)],
        'sourcetable': [('get', 'SourceTable', 205, (), 'ITable')],
        'valuelist': [('get', 'ValueList', 206, (), 'ITextList')],
        'refreshvaluelist': [('method', 'RefreshValueList', 207, (('errorMessage', 'BSTR', True),), 'Bool')],
        'delete': [('method', 'Delete', 208, (), None)],
        'sourcemodel': [('get', 'SourceModel', 209, (), 'IModel')],
        'aliassql': [('get', 'AliasSQL', 210, (), 'BSTR')],
        'isfieldconso': [('get', 'IsFieldConso', 211, (), 'Bool')],
        'asfieldconso': [('get', 'AsFieldConso', 212, (), 'FieldConso')],
        'formula': [('get', 'Formula', 301, (), 'BSTR'), ('put', 'Formula', 301, (('value', 'BSTR', False),), None)],
        'aggregation': [('get', 'Aggregation', 302, (), 'AggregationType'), ('put', 'Aggregation', 302, (('value', 'AggregationType', False),), None)],
        'sort': [('get', 'Sort', 303, (), 'SortType'), ('put', 'Sort', 303, (('value', 'SortType', False),), None)],
        'isindex': [('get', 'IsIndex', 304, (), 'Bool'), ('put', 'IsIndex', 304, (('value', 'Bool', False),), None)],
        'isvisible': [('get', 'IsVisible', 305, (), 'Bool'), ('put', 'IsVisible', 305, (('value', 'Bool', False),), None)],
        'issqlnamecustomized': [('get', 'IsSQLNameCustomized', 306, (), 'Bool'), ('put', 'IsSQLNameCustomized', 306, (('value', 'Bool', False),), None)],
        'parentgroup': [('get', 'parentGroup', 307, (), 'IFieldBI'), ('put', 'parentGroup', 307, (('value', 'IFieldBI', False),), None)],
        'iscalculatedbydb': [('get', 'IsCalculatedByDB', 308, (), 'Bool'), ('put', 'IsCalculatedByDB', 308, (('value', 'Bool', False),), None)],
        'qualification': [('get', 'Qualification', 309, (), 'QualificationType'), ('put', 'Qualification', 309, (('value', 'QualificationType', False),), None)],
        'isgroup': [('get', 'IsGroup', 310, (), 'Bool')],
        'asfield': [('get', 'AsField', 311, (), 'IField')],
        'description': [('get', 'Description', 312, (), 'BSTR'), ('put', 'Description', 312, (('value', 'BSTR', False),), None)],
        'sourcefield': [('get', 'SourceField', 313, (), 'IField')],
        'getsourcefieldlist': [('method', 'GetSourceFieldList', 314, (), 'FieldList')],
        'formulaaggregation': [('get', 'FormulaAggregation', 315, (), 'FormulaAggregationType'), ('put', 'FormulaAggregation', 315, (('value', 'FormulaAggregationType', False),), None)],
        'istotalcalculatedfromformula': [('get', 'IsTotalCalculatedFromFormula', 316, (), 'Bool'), ('put', 'IsTotalCalculatedFromFormula', 316, (('value', 'Bool', False),), None)],
        'numberformat': [('get', 'NumberFormat', 317, (), 'BSTR'), ('put', 'NumberFormat', 317, (('value', 'BSTR', False),), None)],
        'displayformat': [('get', 'DisplayFormat', 318, (), 'BSTR'), ('put', 'DisplayFormat', 318, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 319, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 319, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'isprimarykey': [('get', 'IsPrimaryKey', 320, (), 'Bool'), ('put', 'IsPrimaryKey', 320, (('value', 'Bool', False),), None)],
        'ischecked': [('get', 'IsChecked', 401, (), 'Bool'), ('put', 'IsChecked', 401, (('value', 'Bool', False),), None)],
        'isfixdisplayoccurrencewithoutvalue': [('get', 'IsFixDisplayOccurrenceWithoutValue', 402, (), 'Bool'), ('put', 'IsFixDisplayOccurrenceWithoutValue', 402, (('value', 'Bool', False),), None)],
        'iscalculated': [('get', 'IsCalculated', 403, (), 'Bool')],
        'issymbol': [('get', 'IsSymbol', 404, (), 'Bool'), ('put', 'IsSymbol', 404, (('value', 'Bool', False),), None)],
        'isdisplaybreaking': [('get', 'IsDisplayBreaking', 405, (), 'Bool'), ('put', 'IsDisplayBreaking', 405, (('value', 'Bool', False),), None)],
        'ishidefirstelement': [('get', 'IsHideFirstElement', 406, (), 'Bool'), ('put', 'IsHideFirstElement', 406, (('value', 'Bool', False),), None)],
        'iscalculatedbyspreadsheet': [('get', 'IsCalculatedBySpreadsheet', 407, (), 'Bool'), ('put', 'IsCalculatedBySpreadsheet', 407, (('value', 'Bool', False),), None)],
        'function_': [('get', 'Function_', 408, (), 'FieldReportFunctionType')],
        'breaking': [('get', 'Breaking', 409, (), 'BreakingType'), ('put', 'Breaking', 409, (('value', 'BreakingType', False),), None)],
        'totalposition': [('get', 'TotalPosition', 410, (), 'TotalPositionType'), ('put', 'TotalPosition', 410, (('value', 'TotalPositionType', False),), None)],
        'coefficient': [('get', 'Coefficient', 411, (), 'BSTR'), ('put', 'Coefficient', 411, (('value', 'BSTR', False),), None)],
        'cellformat': [('get', 'CellFormat', 412, (), 'ICellFormat')],
        'isranking': [('get', 'IsRanking', 413, (), 'Bool'), ('put', 'IsRanking', 413, (('value', 'Bool', False),), None)],
        'rankingindicator': [('get', 'RankingIndicator', 414, (), 'IFieldReport'), ('put', 'RankingIndicator', 414, (('value', 'IFieldReport', False),), None)],
        'rankingsort': [('get', 'RankingSort', 415, (), 'SortType'), ('put', 'RankingSort', 415, (('value', 'SortType', False),), None)],
        'rankingtype': [('get', 'RankingType', 416, (), 'RankingType'), ('put', 'RankingType', 416, (('value', 'RankingType', False),), None)],
        'rankingvalue': [('get', 'RankingValue', 417, (), 'BSTR'), ('put', 'RankingValue', 417, (('value', 'BSTR', False),), None)],
        'isrankingothergroup': [('get', 'IsRankingOtherGroup', 418, (), 'Bool'), ('put', 'IsRankingOtherGroup', 418, (('value', 'Bool', False),), None)],
        'rankingothergrouplabel': [('get', 'RankingOtherGroupLabel', 419, (), 'BSTR'), ('put', 'RankingOtherGroupLabel', 419, (('value', 'BSTR', False),), None)],
        'alert1': [('get', 'Alert1', 420, (), 'IAlert')],
        'alert2': [('get', 'Alert2', 421, (), 'IAlert')],
        'alert3': [('get', 'Alert3', 422, (), 'IAlert')],
        'isalertactive': [('get', 'IsAlertActive', 423, (), 'Bool')],
        'isalertontotal': [('get', 'IsAlertOnTotal', 424, (), 'Bool'), ('put', 'IsAlertOnTotal', 424, (('value', 'Bool', False),), None)],
        'isformatontotal': [('get', 'IsFormatOnTotal', 425, (), 'Bool'), ('put', 'IsFormatOnTotal', 425, (('value', 'Bool', False),), None)],
        'thresholdcolor': [('get', 'ThresholdColor', 426, (), 'I4'), ('put', 'ThresholdColor', 426, (('value', 'I4', False),), None)],
        'thresholdcolorhtml': [('get', 'ThresholdColorHTML', 427, (), 'BSTR')],
        'isdrillupdown': [('get', 'IsDrillUpDown', 428, (), 'Bool'), ('put', 'IsDrillUpDown', 428, (('value', 'Bool', False),), None)],
        'uniqueid': [('get', 'UniqueID', 429, (), 'BSTR')],
        'isdisplayzero': [('get', 'IsDisplayZero', 430, (), 'Bool'), ('put', 'IsDisplayZero', 430, (('value', 'Bool', False),), None)],
        'iscellformatactive': [('get', 'IsCellFormatActive', 431, (), 'Bool')],
        'isalert1active': [('get', 'IsAlert1Active', 432, (), 'Bool')],
        'isalert2active': [('get', 'IsAlert2Active', 433, (), 'Bool')],
        'isalert3active': [('get', 'IsAlert3Active', 434, (), 'Bool')],
        'formatalert1': [('get', 'FormatAlert1', 435, (), 'CellFormat')],
        'formatalert2': [('get', 'FormatAlert2', 436, (), 'CellFormat')],
        'formatalert3': [('get', 'FormatAlert3', 437, (), 'CellFormat')],
        'width': [('get', 'Width', 438, (), 'I4'), ('put', 'Width', 438, (('value', 'I4', False),), None)],
        'height': [('get', 'Height', 439, (), 'I4'), ('put', 'Height', 439, (('value', 'I4', False),), None)],
        'transfowizard': [('get', 'TransfoWizard', 440, (), 'TransfoWizard')],
    },
    'IFieldReportList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IFieldReport')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False),), 'IFieldReport')],
        'bysqlname': [('get', 'BySQLName', 204, (('SQLName', 'BSTR', False),), 'IFieldReport')],
        'conditionbyfonction': [('get', 'ConditionByFonction', 205, (('fonction', 'FieldReportFunctionType', False),), 'FieldReport')],
        'countcheckedvisible': [('get', 'CountCheckedVisible', 206, (), 'I4')],
        'checkedvisiblebyindex': [('get', 'CheckedVisibleByIndex', 207, (('index', 'I4', False),), 'IFieldReport')],
    },
    'ICellFormat': {
        'isactive': [('get', 'IsActive', 201, (), 'Bool'), ('put', 'IsActive', 201, (('value', 'Bool', False),), None)],
        'horizontalalignment': [('get', 'HorizontalAlignment', 202, (), 'HorizontalAlignmentType'), ('put', 'HorizontalAlignment', 202, (('value', 'HorizontalAlignmentType', False),), None)],
        'verticalalignment': [('get', 'VerticalAlignment', 203, (), 'VerticalAlignmentType'), ('put', 'VerticalAlignment', 203, (('value', 'VerticalAlignmentType', False),), None)],
        'isautomaticnewline': [('get', 'IsAutomaticNewLine', 204, (), 'Bool'), ('put', 'IsAutomaticNewLine', 204, (('value', 'Bool', False),), None)],
        'orientation': [('get', 'Orientation', 205, (), 'OrientationType'), ('put', 'Orientation', 205, (('value', 'OrientationType', False),), None)],
        'degrees': [('get', 'Degrees', 206, (), 'I4'), ('put', 'Degrees', 206, (('value', 'I4', False),), None)],
        'fontname': [('get', 'FontName', 207, (), 'BSTR'), ('put', 'FontName', 207, (('value', 'BSTR', False),), None)],
        'isitalic': [('get', 'IsItalic', 208, (), 'Bool'), ('put', 'IsItalic', 208, (('value', 'Bool', False),), None)],
        'isbold': [('get', 'IsBold', 209, (), 'Bool'), ('put', 'IsBold', 209, (('value', 'Bool', False),), None)],
        'isunderline': [('get', 'IsUnderline', 210, (), 'Bool'), ('put', 'IsUnderline', 210, (('value', 'Bool', False),), None)],
        'isstrikeout': [('get', 'IsStrikeOut', 211, (), 'Bool'), ('put', 'IsStrikeOut', 211, (('value', 'Bool', False),), None)],
        'fontsize': [('get', 'FontSize', 212, (), 'I4'), ('put', 'FontSize', 212, (('value', 'I4', False),), None)],
        'backcolor': [('get', 'BackColor', 213, (), 'I4'), ('put', 'BackColor', 213, (('value', 'I4', False),), None)],
        'natifformat': [('get', 'NatifFormat', 214, (), 'BSTR'), ('put', 'NatifFormat', 214, (('value', 'BSTR', False),), None)],
        'localformat': [('get', 'LocalFormat', 215, (), 'BSTR')],
        'isactiveborder': [('get', 'IsActiveBorder', 216, (), 'Bool'), ('put', 'IsActiveBorder', 216, (('value', 'Bool', False),), None)],
        'topborder': [('get', 'TopBorder', 217, (), 'BorderWeightType'), ('put', 'TopBorder', 217, (('value', 'BorderWeightType', False),), None)],
        'bottomborder': [('get', 'BottomBorder', 218, (), 'BorderWeightType'), ('put', 'BottomBorder', 218, (('value', 'BorderWeightType', False),), None)],
        'leftborder': [('get', 'LeftBorder', 219, (), 'BorderWeightType'), ('put', 'LeftBorder', 219, (('value', 'BorderWeightType', False),), None)],
        'rightborder': [('get', 'RightBorder', 220, (), 'BorderWeightType'), ('put', 'RightBorder', 220, (('value', 'BorderWeightType', False),), None)],
        'innerverticalborder': [('get', 'InnerVerticalBorder', 221, (), 'BorderWeightType'), ('put', 'InnerVerticalBorder', 221, (('value', 'BorderWeightType', False),), None)],
        'innerhorizontalborder': [('get', 'InnerHorizontalBorder', 222, (), 'BorderWeightType'), ('put', 'InnerHorizontalBorder', 222, (('value', 'BorderWeightType', False),), None)],
        'fontcolor': [('get', 'FontColor', 223, (), 'I4'), ('put', 'FontColor', 223, (('value', 'I4', False),), None)],
        'backcolorhtml': [('get', 'BackColorHTML', 224, (), 'BSTR')],
        'fontcolorhtml': [('get', 'FontColorHTML', 225, (), 'BSTR')],
        'bordercolor': [('get', 'BorderColor', 226, (), 'I4'), ('put', 'BorderColor', 226, (('value', 'I4', False),), None)],
        'bordercolorhtml': [('get', 'BorderColorHTML', 227, (), 'BSTR')],
    },
    'ICell': {
        'value': [('get', 'Value', 201, (), 'BSTR')],
        'disposition': [('get', 'Disposition', 202, (), 'CellDispositionType')],
        'recordvalue': [('get', 'RecordValue', 203, (('index', 'I4', False),), 'BSTR')],
        'field': [('get', 'Field', 204, (), 'IFieldReport')],
        'isalert1enabled': [('get', 'IsAlert1Enabled', 205, (), 'Bool')],
        'isalert2enabled': [('get', 'IsAlert2Enabled', 206, (), 'Bool')],
        'isalert3enabled': [('get', 'IsAlert3Enabled', 207, (), 'Bool')],
        'record': [('get', 'record', 208, (), 'Record_')],
        'fielduniqueid': [('get', 'FieldUniqueID', 209, (), 'BSTR')],
    },
    'ICellArray': {
        'cell': [('get', 'Cell', 201, (('Row', 'I4', False), ('Column', 'I4', False)), 'ICell')],
        'countrow': [('get', 'CountRow', 202, (), 'I4')],
        'countcolumn': [('get', 'CountColumn', 203, (), 'I4')],
        'countbreaking': [('get', 'CountBreaking', 204, (), 'I4')],
        'breakingvalue': [('get', 'BreakingValue', 205, (('index', 'I4', False),), 'BSTR')],
        'mergelist': [('get', 'MergeList', 206, (), 'MergeList')],
        'iscellnull': [('get', 'IsCellNull', 207, (('Row', 'I4', False), ('Column', 'I4', False)), 'Bool')],
        'celldisposition': [('get', 'CellDisposition', 208, (('Row', 'I4', False), ('Column', 'I4', False)), 'CellDispositionType')],
        'cellrecord': [('get', 'CellRecord', 209, (('Row', 'I4', False), ('Column', 'I4', False)), 'Record_')],
        'cellvalue': [('get', 'CellValue', 210, (('Row', 'I4', False), ('Column', 'I4', False)), 'BSTR')],
        'cellfielduniqueid': [('get', 'CellFieldUniqueID', 211, (('Row', 'I4', False), ('Column', 'I4', False)), 'BSTR')],
        'iscellalert1enabled': [('get', 'IsCellAlert1Enabled', 212, (('Row', 'I4', False), ('Column', 'I4', False)), 'Bool')],
        'iscellalert2enabled': [('get', 'IsCellAlert2Enabled', 213, (('Row', 'I4', False), ('Column', 'I4', False)), 'Bool')],
        'iscellalert3enabled': [('get', 'IsCellAlert3Enabled', 214, (('Row', 'I4', False), ('Column', 'I4', False)), 'Bool')],
        'iscellrecordnull': [('get', 'IsCellRecordNull', 215, (('Row', 'I4', False), ('Column', 'I4', False)), 'Bool')],
        'cellrecordvalue': [('get', 'CellRecordValue', 216, (('Row', 'I4', False), ('Column', 'I4', False), ('IndexValue', 'I4', False)), 'BSTR')],
        'cellrecordcountvalue': [('get', 'CellRecordCountValue', 217, (('Row', 'I4', False), ('Column', 'I4', False)), 'I4')],
    },
    'IBreakingCellArray': {
        'countbreaking': [('get', 'CountBreaking', 201, (), 'I4')],
        'cellarray': [('get', 'CellArray', 202, (('index', 'I4', False),), 'ICellArray')],
    },
    'IFieldBIList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IFieldBI')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False), ('ExcludeGroup', 'Bool', False)), 'IFieldBI')],
        'bysqlname': [('get', 'BySQLName', 204, (('SQLName', 'BSTR', False),), 'IFieldBI')],
    },
    'IApplicationMessenger': {
        'version': [('get', 'Version', 201, (), 'BSTR')],
        'projectlist': [('get', 'ProjectList', 203, (), 'IProjectList')],
        'currentproject': [('get', 'CurrentProject', 202, (), 'IProjectMessenger'), ('put', 'CurrentProject', 202, (('value', 'IProjectMessenger', False),), None)],
        'publisher': [('get', 'Publisher', 204, (), 'BSTR')],
    },
    'IProjectMessenger': {
        'load': [('method', 'Load', 201, (('WithSplash', 'Bool', False),), None)],
        'name': [('get', 'name', 202, (), 'BSTR'), ('put', 'name', 202, (('value', 'BSTR', False),), None)],
        'connectionlist': [('get', 'ConnectionList', 203, (), 'IConnectionList')],
        'dw': [('get', 'DW', 204, (), 'IConnection')],
        'userlist': [('get', 'UserList', 205, (), 'IUserList')],
        'distributeddirectorylist': [('get', 'DistributedDirectoryList', 206, (), 'IDistributedDirectoryList')],
        'kernfoldpath': [('get', 'KernfoldPath', 207, (), 'BSTR'), ('put', 'KernfoldPath', 207, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 208, (), None)],
        'nameandkernfoldpath': [('get', 'NameAndKernfoldPath', 209, (), 'BSTR')],
        'isprojectmessenger': [('get', 'IsProjectMessenger', 210, (), 'Bool')],
        'asprojectmessenger': [('get', 'AsProjectMessenger', 211, (), 'IProjectMessenger')],
        'isprojectbuilder': [('get', 'IsProjectBuilder', 212, (), 'Bool')],
        'asprojectbuilder': [('get', 'AsProjectBuilder', 213, (), 'IProjectBuilder')],
        'isetl': [('get', 'IsETL', 214, (), 'Bool'), ('put', 'IsETL', 214, (('value', 'Bool', False),), None)],
        'loaduserlist': [('method', 'LoadUserList', 215, (), 'Bool')],
        'isprojectweb': [('get', 'IsProjectWeb', 216, (), 'Bool')],
        'asprojectweb': [('get', 'AsProjectWeb', 217, (), 'IProjectWeb')],
        'languagelist': [('get', 'LanguageList', 218, (), 'LanguageList')],
        'savelanguagelist': [('method', 'SaveLanguageList', 219, (), None)],
        'i18nentity': [('get', 'I18nEntity', 220, (('i18n', 'I18nType', False),), 'I18nEntity')],
        'attributs': [('get', 'Attributs', 221, (), 'TextList')],
        'saveproperties': [('method', 'SaveProperties', 222, (), None)],
        'diffusionlist': [('get', 'DiffusionList', 302, (), 'DiffusionList')],
        'sender': [('get', 'Sender', 303, (), 'BSTR'), ('put', 'Sender', 303, (('value', 'BSTR', False),), None)],
        'smtpserver': [('get', 'SMTPServer', 304, (), 'BSTR'), ('put', 'SMTPServer', 304, (('value', 'BSTR', False),), None)],
        'smtppassword': [('put', 'SMTPPassword', 305, (('value', 'BSTR', False),), None)],
        'isneedauthenticated': [('get', 'IsNeedAuthenticated', 306, (), 'Bool'), ('put', 'IsNeedAuthenticated', 306, (('value', 'Bool', False),), None)],
        'saveoptions': [('method', 'SaveOptions', 308, (), None)],
        'issmtpconnectionsucceded': [('method', 'IsSMTPConnectionSucceded', 310, (('Message', 'BSTR', True),), 'Bool')],
        'smtpuser': [('get', 'SMTPUser', 301, (), 'BSTR'), ('put', 'SMTPUser', 301, (('value', 'BSTR', False),), None)],
        'smtpport': [('get', 'SMTPPort', 309, (), 'I4'), ('put', 'SMTPPort', 309, (('value', 'I4', False),), None)],
        'initializepdf': [('method', 'InitializePDF', 307, (), None)],
        'finalizepdf': [('method', 'FinalizePDF', 311, (), None)],
        'getemailfromactivedirectory': [('method', 'GetEmailFromActiveDirectory', 312, (), None)],
        'ftppasswordcenter': [('put', 'FTPPasswordCenter', 316, (('value', 'BSTR', False),), None)],
        'ftpfoldercenter': [('get', 'FTPFolderCenter', 317, (), 'BSTR'), ('put', 'FTPFolderCenter', 317, (('value', 'BSTR', False),), None)],
        'ftpservercenter': [('get', 'FTPServerCenter', 314, (), 'BSTR'), ('put', 'FTPServerCenter', 314, (('value', 'BSTR', False),), None)],
        'ftpusercenter': [('get', 'FTPUserCenter', 315, (), 'BSTR'), ('put', 'FTPUserCenter', 315, (('value', 'BSTR', False),), None)],
        'localfoldercenter': [('get', 'LocalFolderCenter', 318, (), 'BSTR'), ('put', 'LocalFolderCenter', 318, (('value', 'BSTR', False),), None)],
        'accesscenter': [('get', 'AccessCenter', 313, (), 'AccessCenterType'), ('put', 'AccessCenter', 313, (('value', 'AccessCenterType', False),), None)],
    },
    'IDiffusion': {
        'sourcefile': [('get', 'SourceFile', 201, (), 'BSTR'), ('put', 'SourceFile', 201, (('value', 'BSTR', False),), None)],
        'updatefrequency': [('get', 'UpdateFrequency', 202, (), 'FrequencyType'), ('put', 'UpdateFrequency', 202, (('value', 'FrequencyType', False),), None)],
        'updatedate': [('get', 'UpdateDate', 203, (), 'DATE'), ('put', 'UpdateDate', 203, (('value', 'DATE', False),), None)],
        'haswarning': [('get', 'HasWarning', 204, (), 'Bool'), ('put', 'HasWarning', 204, (('value', 'Bool', False),), None)],
        'destinationfolder': [('get', 'DestinationFolder', 205, (), 'BSTR'), ('put', 'DestinationFolder', 205, (('value', 'BSTR', False),), None)],
        'destinationfile': [('get', 'DestinationFile', 206, (), 'BSTR'), ('put', 'DestinationFile', 206, (('value', 'BSTR', False),), None)],
        'isexcel': [('get', 'IsExcel', 207, (), 'Bool'), ('put', 'IsExcel', 207, (('value', 'Bool', False),), None)],
        'ishtml': [('get', 'IsHTML', 208, (), 'Bool'), ('put', 'IsHTML', 208, (('value', 'Bool', False),), None)],
        'ispdf': [('get', 'IsPDF', 209, (), 'Bool'), ('put', 'IsPDF', 209, (('value', 'Bool', False),), None)],
        'islocalnetwork': [('get', 'IsLocalNetwork', 210, (), 'Bool'), ('put', 'IsLocalNetwork', 210, (('value', 'Bool', False),), None)],
        'isemail': [('get', 'IsEmail', 211, (), 'Bool'), ('put', 'IsEmail', 211, (('value', 'Bool', False),), None)],
        'recipientlist': [('get', 'RecipientList', 212, (), 'UserList')],
        'emailsubject': [('get', 'EmailSubject', 213, (), 'BSTR'), ('put', 'EmailSubject', 213, (('value', 'BSTR', False),), None)],
        'emailbody': [('get', 'EmailBody', 214, (), 'BSTR'), ('put', 'EmailBody', 214, (('value', 'BSTR', False),), None)],
        'isftp': [('get', 'IsFTP', 215, (), 'Bool'), ('put', 'IsFTP', 215, (('value', 'Bool', False),), None)],
        'isexecutable': [('get', 'IsExecutable', 216, (), 'Bool')],
        'warningsheet': [('get', 'WarningSheet', 217, (), 'BSTR'), ('put', 'WarningSheet', 217, (('value', 'BSTR', False),), None)],
        'warningcell': [('get', 'WarningCell', 218, (), 'BSTR'), ('put', 'WarningCell', 218, (('value', 'BSTR', False),), None)],
        'ftpserver': [('get', 'FTPServer', 219, (), 'BSTR'), ('put', 'FTPServer', 219, (('value', 'BSTR', False),), None)],
        'ftpuser': [('get', 'FTPUser', 220, (), 'BSTR'), ('put', 'FTPUser', 220, (('value', 'BSTR', False),), None)],
        'ftppassword': [('put', 'FTPPassword', 221, (('value', 'BSTR', False),), None)],
        'ftpfolder': [('get', 'FTPFolder', 222, (), 'BSTR'), ('put', 'FTPFolder', 222, (('value', 'BSTR', False),), None)],
        'ftpfile': [('get', 'FTPFile', 223, (), 'BSTR'), ('put', 'FTPFile', 223, (('value', 'BSTR', False),), None)],
        'execute': [('method', 'Execute', 224, (), None)],
        'delete': [('method', 'Delete', 225, (), None)],
        'save': [('method', 'Save', 226, (), None)],
        'name': [('get', 'name', 227, (), 'BSTR'), ('put', 'name', 227, (('value', 'BSTR', False),), None)],
        'addrecipient': [('method', 'AddRecipient', 228, (('User', 'User', False),), None)],
        'removerecipient': [('method', 'RemoveRecipient', 229, (('User', 'User', False),), None)],
        'iscsv': [('get', 'IsCSV', 230, (), 'Bool'), ('put', 'IsCSV', 230, (('value', 'Bool', False),), None)],
        'isexcelwithoutdata': [('get', 'IsExcelWithoutData', 231, (), 'Bool'), ('put', 'IsExcelWithoutData', 231, (('value', 'Bool', False),), None)],
        'iscenter': [('get', 'IsCenter', 232, (), 'Bool'), ('put', 'IsCenter', 232, (('value', 'Bool', False),), None)],
        'ismht': [('get', 'IsMHT', 233, (), 'Bool'), ('put', 'IsMHT', 233, (('value', 'Bool', False),), None)],
        'owner': [('get', 'Owner', 234, (), 'BSTR'), ('put', 'Owner', 234, (('value', 'BSTR', False),), None)],
        'folder': [('get', 'folder', 235, (), 'BSTR'), ('put', 'folder', 235, (('value', 'BSTR', False),), None)],
        'fileftptransfertype': [('get', 'FileFTPTransferType', 236, (), 'FileFTPTransferType'), ('put', 'FileFTPTransferType', 236, (('value', 'FileFTPTransferType', False),), None)],
        'isattached': [('get', 'IsAttached', 237, (), 'Bool'), ('put', 'IsAttached', 237, (('value', 'Bool', False),), None)],
        'ftpport': [('get', 'FTPPort', 238, (), 'I4'), ('put', 'FTPPort', 238, (('value', 'I4', False),), None)],
    },
    'IDiffusionList': {
        'byname': [('get', 'ByName', 201, (('name', 'BSTR', False),), 'IDiffusion')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IDiffusion')],
        'count': [('get', 'Count', 203, (), 'I4')],
        'addnew': [('method', 'AddNew', 204, (('name', 'BSTR', False),), 'Diffusion')],
    },
    'IConsoModel': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'tablelist': [('get', 'TableList', 202, (), 'ITableList')],
        'fullname': [('get', 'fullName', 203, (), 'BSTR')],
        'delete': [('method', 'Delete', 204, (), None)],
        'joinlist': [('get', 'JoinList', 205, (), 'IJoinList')],
        'filtergroupwhere': [('get', 'FilterGroupWhere', 206, (), 'IFilterGroup')],
        'filtergrouphaving': [('get', 'FilterGroupHaving', 207, (), 'IFilterGroup')],
        'fieldlist': [('get', 'FieldList', 208, (), 'IFieldBIList')],
        'description': [('get', 'Description', 209, (), 'BSTR'), ('put', 'Description', 209, (('value', 'BSTR', False),), None)],
        'isloading': [('get', 'IsLoading', 210, (), 'Bool'), ('put', 'IsLoading', 210, (('value', 'Bool', False),), None)],
        'iscountline': [('get', 'IsCountLine', 211, (), 'Bool'), ('put', 'IsCountLine', 211, (('value', 'Bool', False),), None)],
        'updatefrequency': [('get', 'UpdateFrequency', 212, (), 'FrequencyType'), ('put', 'UpdateFrequency', 212, (('value', 'FrequencyType', False),), None)],
        'updatedate': [('get', 'UpdateDate', 213, (), 'DATE'), ('put', 'UpdateDate', 213, (('value', 'DATE', False),), None)],
        'insertiontype': [('get', 'InsertionType', 214, (), 'InsertionType'), ('put', 'InsertionType', 214, (('value', 'InsertionType', False),), None)],
        'istimeout': [('get', 'IsTimeOut', 215, (), 'Bool'), ('put', 'IsTimeOut', 215, (('value', 'Bool', False),), None)],
        'timeout': [('get', 'TimeOut', 216, (), 'DATE'), ('put', 'TimeOut', 216, (('value', 'DATE', False),), None)],
        'issqltableautomaticallynamed': [('get', 'IsSQLTableAutomaticallyNamed', 217, (), 'Bool'), ('put', 'IsSQLTableAutomaticallyNamed', 217, (('value', 'Bool', False),), None)],
        'sqltablename': [('get', 'SQLTableName', 218, (), 'BSTR'), ('put', 'SQLTableName', 218, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 219, (), 'Bool'), ('put', 'IsAutomaticSQLText', 219, (('value', 'Bool', False),), None)],
        'sqltext': [('get', 'SQLText', 220, (), 'BSTR'), ('put', 'SQLText', 220, (('value', 'BSTR', False),), None)],
        'addtransformedfield': [('method', 'AddTransformedField', 221, (('name', 'BSTR', False), ('aFieldType', 'FieldType', False), ('Size', 'I4', False), ('FormulaText', 'BSTR', False), ('IsCalculatedByDB', 'Bool', False)), 'IFieldBI')],
        'addtable': [('method', 'AddTable', 222, (('tableName', 'BSTR', False), ('alias', 'BSTR', False), ('Top', 'I4', False), ('Left', 'I4', False), ('Height', 'I4', False), ('Width', 'I4', False)), 'ITable')],
        'addjoin': [('method', 'AddJoin', 223, (('Field1', 'IField', False), ('Field2', 'IField', False), ('type', 'JoinType', False), ('joinOperator', 'OperatorType', False)), 'IJoin')],
        'addgroupfield': [('method', 'AddGroupField', 224, (('name', 'BSTR', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'addfieldbi': [('method', 'AddFieldBI', 225, (('SourceField', 'IField', False), ('parentGroup', 'IFieldBI', False)), 'IFieldBI')],
        'isexcelmodel': [('get', 'IsExcelModel', 226, (), 'Bool')],
        'istextmodel': [('get', 'IsTextModel', 227, (), 'Bool')],
        'isconsomodel': [('get', 'IsConsoModel', 228, (), 'Bool')],
        'asexcelmodel': [('get', 'AsExcelModel', 229, (), 'ExcelModel')],
        'astextmodel': [('get', 'AsTextModel', 230, (), 'TextModel')],
        'asconsomodel': [('get', 'AsConsoModel', 231, (), 'ConsoModel')],
        'type': [('get', 'type', 232, (), 'ModelType')],
        'folder': [('get', 'folder', 233, (), 'BSTR')],
        'asmodel': [('get', 'AsModel', 234, (), 'Model')],
        'ismodified': [('get', 'IsModified', 235, (), 'Bool')],
        'querylist': [('get', 'QueryList', 236, (), 'IQueryList')],
        'addquery': [('method', 'AddQuery', 237, (('name', 'BSTR', False),), 'IQuery')],
        'virtuallinklist': [('get', 'VirtualLinkList', 238, (), 'VirtualLinkList')],
        'addvirtuallink': [('method', 'AddVirtualLink', 239, (('Field1', 'IField', False), ('Field2', 'IField', False)), 'VirtualLink')],
        'duplicateto': [('method', 'DuplicateTo', 240, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Model')],
        'moveto': [('method', 'MoveTo', 241, (('Connection', 'Connection', False), ('folder', 'BSTR', False)), 'Bool')],
        'sourceconnection': [('get', 'SourceConnection', 242, (), 'Connection')],
        'deletelinesisautomaticsqltext': [('get', 'DeleteLinesIsAutomaticSQLText', 243, (), 'Bool'), ('put', 'DeleteLinesIsAutomaticSQLText', 243, (('value', 'Bool', False),), None)],
        'deletelinessqltext': [('get', 'DeleteLinesSQLText', 244, (), 'BSTR'), ('put', 'DeleteLinesSQLText', 244, (('value', 'BSTR', False),), None)],
        'deletelinesfield': [('get', 'DeleteLinesField', 245, (), 'IFieldBI'), ('put', 'DeleteLinesField', 245, (('value', 'IFieldBI', False),), None)],
        'deletelinesoperator': [('get', 'DeleteLinesOperator', 246, (), 'OperatorType'), ('put', 'DeleteLinesOperator', 246, (('value', 'OperatorType', False),), None)],
        'deletelinesvalue1': [('get', 'DeleteLinesValue1', 247, (), 'TextList')],
        'deletelinesvalue2': [('get', 'DeleteLinesValue2', 248, (), 'BSTR'), ('put', 'DeleteLinesValue2', 248, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 249, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 249, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'destinationpath': [('get', 'DestinationPath', 250, (), 'BSTR'), ('put', 'DestinationPath', 250, (('value', 'BSTR', False),), None)],
        'iscsvwithlabel': [('get', 'IsCSVWithLabel', 251, (), 'Bool'), ('put', 'IsCSVWithLabel', 251, (('value', 'Bool', False),), None)],
        'isincludesourcemodel': [('get', 'IsIncludeSourceModel', 252, (), 'Bool'), ('put', 'IsIncludeSourceModel', 252, (('value', 'Bool', False),), None)],
        'countmultipleraws': [('get', 'CountMultipleRaws', 253, (), 'I4'), ('put', 'CountMultipleRaws', 253, (('value', 'I4', False),), None)],
        'insertiondestination': [('get', 'InsertionDestination', 254, (), 'InsertionDestinationType'), ('put', 'InsertionDestination', 254, (('value', 'InsertionDestinationType', False),), None)],
        'keyinsertupdate': [('get', 'KeyInsertUpdate', 255, (), 'IFieldBI'), ('put', 'KeyInsertUpdate', 255, (('value', 'IFieldBI', False),), None)],
    },
    'IQuery': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'tablelist': [('get', 'TableList', 202, (), 'TableList')],
        'addtable': [('method', 'AddTable', 203, (('aTable', 'Table', False),), None)],
        'removetable': [('method', 'RemoveTable', 204, (('aTable', 'Table', False),), None)],
        'delete': [('method', 'Delete', 205, (), None)],
    },
    'IQueryList': {
        'byname': [('get', 'ByName', 201, (('name', 'BSTR', False),), 'IQuery')],
        'byindex': [('get', 'ByIndex', 202, (('index', 'I4', False),), 'IQuery')],
        'count': [('get', 'Count', 203, (), 'I4')],
    },
    'IVirtualLink': {
        'table1': [('get', 'Table1', 201, (), 'Table')],
        'table2': [('get', 'Table2', 202, (), 'Table')],
        'field1': [('get', 'Field1', 203, (), 'Field'), ('put', 'Field1', 203, (('value', 'Field', False),), None)],
        'field2': [('get', 'Field2', 204, (), 'Field'), ('put', 'Field2', 204, (('value', 'Field', False),), None)],
        'delete': [('method', 'Delete', 205, (), None)],
    },
    'IVirtualLinkList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IVirtualLink')],
        'count': [('get', 'Count', 202, (), 'I4')],
    },
    'IFilterReport': {
        'isnot': [('get', 'IsNot', 201, (), 'Bool'), ('put', 'IsNot', 201, (('value', 'Bool', False),), None)],
        'delete': [('method', 'Delete', 202, (), None)],
        'isgroup': [('get', 'IsGroup', 203, (), 'Bool')],
        'asfilter': [('get', 'AsFilter', 204, (), 'IFilter')],
        'isfilter': [('get', 'IsFilter', 205, (), 'Bool')],
        'asgroup': [('get', 'AsGroup', 206, (), 'IFilterGroup')],
        'isfilterreport': [('get', 'IsFilterReport', 207, (), 'Bool')],
        'asfilterreport': [('get', 'AsFilterReport', 208, (), 'IFilterReport')],
        'filteroperator': [('get', 'FilterOperator', 301, (), 'OperatorType'), ('put', 'FilterOperator', 301, (('value', 'OperatorType', False),), None)],
        'field': [('get', 'Field', 302, (), 'IField'), ('put', 'Field', 302, (('value', 'IField', False),), None)],
        'value2': [('get', 'Value2', 303, (), 'BSTR'), ('put', 'Value2', 303, (('value', 'BSTR', False),), None)],
        'isactive': [('get', 'IsActive', 308, (), 'Bool'), ('put', 'IsActive', 308, (('value', 'Bool', False),), None)],
        'value1': [('get', 'Value1', 304, (), 'ITextList')],
        'sqltext': [('get', 'SQLText', 305, (), 'BSTR'), ('put', 'SQLText', 305, (('value', 'BSTR', False),), None)],
        'isautomaticsqltext': [('get', 'IsAutomaticSQLText', 306, (), 'Bool'), ('put', 'IsAutomaticSQLText', 306, (('value', 'Bool', False),), None)],
        'sourcemodel': [('get', 'SourceModel', 307, (), 'IModel')],
        'type': [('get', 'type', 309, (), 'FilterType'), ('put', 'type', 309, (('value', 'FilterType', False),), None)],
        'targetfield1': [('get', 'TargetField1', 310, (), 'IField'), ('put', 'TargetField1', 310, (('value', 'IField', False),), None)],
        'targetfield2': [('get', 'TargetField2', 311, (), 'IField'), ('put', 'TargetField2', 311, (('value', 'IField', False),), None)],
        'isalwaysapplied': [('get', 'IsAlwaysApplied', 312, (), 'Bool'), ('put', 'IsAlwaysApplied', 312, (('value', 'Bool', False),), None)],
        'displaytext': [('get', 'DisplayText', 313, (), 'BSTR')],
        'attribute1': [('get', 'Attribute1', 314, (), 'ITextList')],
        'attribute2': [('get', 'Attribute2', 315, (), 'BSTR'), ('put', 'Attribute2', 315, (('value', 'BSTR', False),), None)],
        'isnew': [('get', 'IsNew', 401, (), 'Bool'), ('put', 'IsNew', 401, (('value', 'Bool', False),), None)],
        'label': [('get', 'Label', 402, (), 'BSTR'), ('put', 'Label', 402, (('value', 'BSTR', False),), None)],
        'isdisplayed': [('get', 'IsDisplayed', 403, (), 'Bool'), ('put', 'IsDisplayed', 403, (('value', 'Bool', False),), None)],
        'list1': [('get', 'List1', 404, (), 'BSTR'), ('put', 'List1', 404, (('value', 'BSTR', False),), None)],
        'list2': [('get', 'List2', 405, (), 'BSTR'), ('put', 'List2', 405, (('value', 'BSTR', False),), None)],
        'prompt': [('get', 'Prompt', 406, (), 'BSTR'), ('put', 'Prompt', 406, (('value', 'BSTR', False),), None)],
        'isall': [('get', 'IsAll', 407, (), 'Bool'), ('put', 'IsAll', 407, (('value', 'Bool', False),), None)],
        'defaultvalue1': [('get', 'DefaultValue1', 408, (), 'BSTR'), ('put', 'DefaultValue1', 408, (('value', 'BSTR', False),), None)],
        'defaultvalue2': [('get', 'DefaultValue2', 409, (), 'BSTR'), ('put', 'DefaultValue2', 409, (('value', 'BSTR', False),), None)],
        'area1': [('get', 'Area1', 410, (), 'BSTR'), ('put', 'Area1', 410, (('value', 'BSTR', False),), None)],
        'area2': [('get', 'Area2', 411, (), 'BSTR'), ('put', 'Area2', 411, (('value', 'BSTR', False),), None)],
    },
    'IApplicationIntake': {
        'version': [('get', 'Version', 201, (), 'BSTR')],
        'projectlist': [('get', 'ProjectList', 202, (), 'IProjectList')],
        'publisher': [('get', 'Publisher', 203, (), 'BSTR')],
    },
    'IPreferenceData': {
        'isdisplayfieldtooltip': [('get', 'IsDisplayFieldToolTip', 201, (), 'Bool'), ('put', 'IsDisplayFieldToolTip', 201, (('value', 'Bool', False),), None)],
        'isallowmodifyfield': [('get', 'IsAllowModifyField', 202, (), 'Bool'), ('put', 'IsAllowModifyField', 202, (('value', 'Bool', False),), None)],
        'isdeleteinrecyclebin': [('get', 'IsDeleteInRecycleBin', 203, (), 'Bool'), ('put', 'IsDeleteInRecycleBin', 203, (('value', 'Bool', False),), None)],
        'istargettreeopen': [('get', 'IsTargetTreeOpen', 204, (), 'Bool'), ('put', 'IsTargetTreeOpen', 204, (('value', 'Bool', False),), None)],
        'isaskfordelete': [('get', 'IsAskForDelete', 205, (), 'Bool'), ('put', 'IsAskForDelete', 205, (('value', 'Bool', False),), None)],
        'isautorefreshfilemodel': [('get', 'IsAutoRefreshFileModel', 206, (), 'Bool'), ('put', 'IsAutoRefreshFileModel', 206, (('value', 'Bool', False),), None)],
        'iskeepsqlname': [('get', 'IsKeepSQLName', 207, (), 'Bool'), ('put', 'IsKeepSQLName', 207, (('value', 'Bool', False),), None)],
        'istakeaccountformerfilter': [('get', 'IsTakeAccountFormerFilter', 208, (), 'Bool'), ('put', 'IsTakeAccountFormerFilter', 208, (('value', 'Bool', False),), None)],
        'viewmode': [('get', 'ViewMode', 209, (), 'ViewType'), ('put', 'ViewMode', 209, (('value', 'ViewType', False),), None)],
        'deletetablemodel': [('get', 'DeleteTableModel', 210, (), 'DeleteTableModelType'), ('put', 'DeleteTableModel', 210, (('value', 'DeleteTableModelType', False),), None)],
    },
    'IPreferenceBuilder': {
        'loadmode': [('get', 'LoadMode', 201, (), 'LoadModeType'), ('put', 'LoadMode', 201, (('value', 'LoadModeType', False),), None)],
        'isbackup': [('get', 'IsBackup', 202, (), 'Bool'), ('put', 'IsBackup', 202, (('value', 'Bool', False),), None)],
        'isbackupwithwarningmessage': [('get', 'IsBackupWithWarningMessage', 203, (), 'Bool'), ('put', 'IsBackupWithWarningMessage', 203, (('value', 'Bool', False),), None)],
        'isconfirmdeletion': [('get', 'IsConfirmDeletion', 204, (), 'Bool'), ('put', 'IsConfirmDeletion', 204, (('value', 'Bool', False),), None)],
        'isdoubleclickdelete': [('get', 'IsDoubleClickDelete', 205, (), 'Bool'), ('put', 'IsDoubleClickDelete', 205, (('value', 'Bool', False),), None)],
        'ispromptrecoverparam': [('get', 'IsPromptRecoverParam', 206, (), 'Bool'), ('put', 'IsPromptRecoverParam', 206, (('value', 'Bool', False),), None)],
        'istakeaccountformerfilter': [('get', 'IsTakeAccountFormerFilter', 207, (), 'Bool'), ('put', 'IsTakeAccountFormerFilter', 207, (('value', 'Bool', False),), None)],
        'isdisplayallfieldsinzoom': [('get', 'IsDisplayAllFieldsInZoom', 208, (), 'Bool'), ('put', 'IsDisplayAllFieldsInZoom', 208, (('value', 'Bool', False),), None)],
        'isdisplayreportnotbelongtoproject': [('get', 'IsDisplayReportNotBelongToProject', 209, (), 'Bool'), ('put', 'IsDisplayReportNotBelongToProject', 209, (('value', 'Bool', False),), None)],
    },
    'IApplicationWeb': {
        'version': [('get', 'Version', 201, (), 'BSTR')],
        'publisher': [('get', 'Publisher', 204, (), 'BSTR')],
        'addproject': [('method', 'AddProject', 205, (('name', 'BSTR', False), ('kernfold', 'BSTR', False)), 'IProjectWeb')],
        'journal': [('method', 'Journal', 202, (('texte', 'BSTR', False),), None)],
    },
    'IReporting': {
        'pageheader': [('get', 'PageHeader', 202, (), 'IPage')],
        'pagelist': [('get', 'PageList', 203, (), 'IPageList')],
        'recipientlist': [('get', 'RecipientList', 204, (), 'IUserList')],
        'isstartpublication': [('get', 'IsStartPublication', 205, (), 'Bool'), ('put', 'IsStartPublication', 205, (('value', 'Bool', False),), None)],
        'isendpublication': [('get', 'IsEndPublication', 206, (), 'Bool'), ('put', 'IsEndPublication', 206, (('value', 'Bool', False),), None)],
        'startdatepublication': [('get', 'StartDatePublication', 207, (), 'DATE'), ('put', 'StartDatePublication', 207, (('value', 'DATE', False),), None)],
        'enddatepublication': [('get', 'EndDatePublication', 208, (), 'DATE'), ('put', 'EndDatePublication', 208, (('value', 'DATE', False),), None)],
        'name': [('get', 'name', 201, (), 'BSTR')],
        'reportbyname': [('get', 'ReportByName', 209, (('name', 'BSTR', False),), 'Report')],
        'sortedreportlist': [('method', 'SortedReportList', 210, (), 'ReportList')],
        'iswithoutheader': [('get', 'IsWithoutHeader', 211, (), 'Bool'), ('put', 'IsWithoutHeader', 211, (('value', 'Bool', False),), None)],
        'description': [('get', 'Description', 212, (), 'BSTR'), ('put', 'Description', 212, (('value', 'BSTR', False),), None)],
        'descriptionhtml': [('get', 'DescriptionHTML', 213, (), 'BSTR')],
        'loaderror': [('get', 'LoadError', 216, (), 'BSTR')],
        'ishidetab': [('get', 'IsHideTab', 214, (), 'Bool'), ('put', 'IsHideTab', 214, (('value', 'Bool', False),), None)],
        'save': [('method', 'Save', 215, (), None)],
        'delete': [('method', 'Delete', 217, (), None)],
        'removerecipient': [('method', 'RemoveRecipient', 219, (('User', 'IUser', False),), None)],
        'addrecipient': [('method', 'AddRecipient', 220, (('User', 'IUser', False),), None)],
        'addnewpage': [('method', 'AddNewPage', 218, (('name', 'BSTR', False),), 'Page')],
        'folder': [('get', 'folder', 221, (), 'BSTR'), ('put', 'folder', 221, (('value', 'BSTR', False),), None)],
        'owner': [('get', 'Owner', 222, (), 'BSTR'), ('put', 'Owner', 222, (('value', 'BSTR', False),), None)],
    },
    'IPage': {
        'reportlist': [('get', 'ReportList', 201, (), 'IReportList')],
        'countrow': [('get', 'CountRow', 202, (), 'I4'), ('put', 'CountRow', 202, (('value', 'I4', False),), None)],
        'countcolumn': [('get', 'CountColumn', 203, (), 'I4'), ('put', 'CountColumn', 203, (('value', 'I4', False),), None)],
        'mergelist': [('get', 'MergeList', 204, (), 'IMergeList')],
        'name': [('get', 'name', 205, (), 'BSTR')],
        'sizerowlist': [('get', 'SizeRowList', 206, (), 'SizeList')],
        'addnewmerge': [('method', 'AddNewMerge', 208, (('FirstRow', 'I4', False), ('FirstColumn', 'I4', False), ('LastRow', 'I4', False), ('LastColumn', 'I4', False)), 'Merge')],
        'addnewreport': [('method', 'AddNewReport', 209, (('Row', 'I4', False), ('Column', 'I4', False)), 'Report')],
    },
    'IMerge': {
        'firstrow': [('get', 'FirstRow', 201, (), 'I4'), ('put', 'FirstRow', 201, (('value', 'I4', False),), None)],
        'firstcolumn': [('get', 'FirstColumn', 202, (), 'I4'), ('put', 'FirstColumn', 202, (('value', 'I4', False),), None)],
        'lastrow': [('get', 'LastRow', 203, (), 'I4'), ('put', 'LastRow', 203, (('value', 'I4', False),), None)],
        'lastcolumn': [('get', 'LastColumn', 204, (), 'I4'), ('put', 'LastColumn', 204, (('value', 'I4', False),), None)],
    },
    'IProjectWeb': {
        'load': [('method', 'Load', 201, (('WithSplash', 'Bool', False),), None)],
        'name': [('get', 'name', 202, (), 'BSTR'), ('put', 'name', 202, (('value', 'BSTR', False),), None)],
        'connectionlist': [('get', 'ConnectionList', 203, (), 'IConnectionList')],
        'dw': [('get', 'DW', 204, (), 'IConnection')],
        'userlist': [('get', 'UserList', 205, (), 'IUserList')],
        'distributeddirectorylist': [('get', 'DistributedDirectoryList', 206, (), 'IDistributedDirectoryList')],
        'kernfoldpath': [('get', 'KernfoldPath', 207, (), 'BSTR'), ('put', 'KernfoldPath', 207, (('value', 'BSTR', False),), None)],
        'delete': [('method', 'Delete', 208, (), None)],
        'nameandkernfoldpath': [('get', 'NameAndKernfoldPath', 209, (), 'BSTR')],
        'isprojectmessenger': [('get', 'IsProjectMessenger', 210, (), 'Bool')],
        'asprojectmessenger': [('get', 'AsProjectMessenger', 211, (), 'IProjectMessenger')],
        'isprojectbuilder': [('get', 'IsProjectBuilder', 212, (), 'Bool')],
        'asprojectbuilder': [('get', 'AsProjectBuilder', 213, (), 'IProjectBuilder')],
        'isetl': [('get', 'IsETL', 214, (), 'Bool'), ('put', 'IsETL', 214, (('value', 'Bool', False),), None)],
        'loaduserlist': [('method', 'LoadUserList', 215, (), 'Bool')],
        'isprojectweb': [('get', 'IsProjectWeb', 216, (), 'Bool')],
        'asprojectweb': [('get', 'AsProjectWeb', 217, (), 'IProjectWeb')],
        'languagelist': [('get', 'LanguageList', 218, (), 'LanguageList')],
        'savelanguagelist': [('method', 'SaveLanguageList', 219, (), None)],
        'i18nentity': [('get', 'I18nEntity', 220, (('i18n', 'I18nType', False),), 'I18nEntity')],
        'attributs': [('get', 'Attributs', 221, (), 'TextList')],
        'saveproperties': [('method', 'SaveProperties', 222, (), None)],
        'report': [('get', 'Report', 301, (), 'IReport')],
        'loadwithuser': [('method', 'LoadWithUser', 302, (('WithSplash', 'Bool', False), ('User', 'User', False)), None)],
        'reportinglist': [('get', 'ReportingList', 401, (), 'IReportingList')],
        'reportinglistwithuser': [('get', 'ReportingListWithUser', 402, (('User', 'BSTR', False),), 'IReportingList')],
        'loadreportinglistwithuser': [('method', 'LoadReportingListWithUser', 404, (('UserName', 'BSTR', False),), None)],
        'loadwithuserasync': [('method', 'LoadWithUserAsync', 405, (('WithSplash', 'Bool', False), ('User', 'User', False)), None)],
        'isloadwithuserasyncbusy': [('get', 'IsLoadWithUserAsyncBusy', 406, (), 'Bool')],
        'isloadwithuserasyncerror': [('get', 'IsLoadWithUserAsyncError', 407, (), 'Bool')],
        'loadwithuserasyncerrormessage': [('get', 'LoadWithUserAsyncErrorMessage', 408, (), 'BSTR')],
        'loadreportinglistwithuserasync': [('method', 'LoadReportingListWithUserAsync', 409, (('UserName', 'BSTR', False),), None)],
        'isloadreportinglistwithuserasyncbusy': [('get', 'IsLoadReportingListWithUserAsyncBusy', 410, (), 'Bool')],
        'isloadreportinglistwithuserasyncerror': [('get', 'IsLoadReportingListWithUserAsyncError', 411, (), 'Bool')],
        'loadreportinglistwithusererrormessage': [('get', 'LoadReportingListWithUserErrorMessage', 412, (), 'BSTR')],
    },
    'IReportList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IReport')],
        'byname': [('get', 'ByName', 202, (('name', 'BSTR', False),), 'IReport')],
        'count': [('get', 'Count', 203, (), 'I4')],
        'byrowandcolumn': [('get', 'ByRowAndColumn', 204, (('Row', 'I4', False), ('Column', 'I4', False)), 'IReport')],
        'namebyindex': [('get', 'NameByIndex', 205, (('index', 'I4', False),), 'BSTR')],
        'hasfieldareaconditionvisible': [('get', 'HasFieldAreaConditionVisible', 206, (), 'Bool')],
        'typebyindex': [('get', 'TypeByIndex', 207, (('index', 'I4', False),), 'ReportType')],
    },
    'IMergeList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IMerge')],
        'count': [('get', 'Count', 202, (), 'I4')],
        'firstrowbyindex': [('get', 'FirstRowByIndex', 203, (('index', 'I4', False),), 'I4')],
        'firstcolumnbyindex': [('get', 'FirstColumnByIndex', 204, (('index', 'I4', False),), 'I4')],
        'lastrowbyindex': [('get', 'LastRowByIndex', 205, (('index', 'I4', False),), 'I4')],
        'lastcolumnbyindex': [('get', 'LastColumnByIndex', 206, (('index', 'I4', False),), 'I4')],
    },
    'IPageList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IPage')],
        'count': [('get', 'Count', 202, (), 'I4')],
    },
    'IReportingList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IReporting')],
        'count': [('get', 'Count', 202, (), 'I4')],
        'byname': [('get', 'ByName', 203, (('name', 'BSTR', False),), 'IReporting')],
        'namebyindex': [('get', 'NameByIndex', 204, (('index', 'I4', False),), 'BSTR')],
        'descriptionhtmlbyindex': [('get', 'DescriptionHTMLByIndex', 205, (('index', 'I4', False),), 'BSTR')],
        'loaderrorbyindex': [('get', 'LoadErrorByIndex', 206, (('index', 'I4', False),), 'BSTR')],
        'addnew': [('method', 'AddNew', 207, (('name', 'BSTR', False),), 'Reporting')],
    },
    'IAlert': {
        'isactive': [('get', 'IsActive', 201, (), 'Bool'), ('put', 'IsActive', 201, (('value', 'Bool', False),), None)],
        'operator': [('get', 'Operator', 202, (), 'OperatorAlertType'), ('put', 'Operator', 202, (('value', 'OperatorAlertType', False),), None)],
        'value1': [('get', 'Value1', 203, (), 'BSTR'), ('put', 'Value1', 203, (('value', 'BSTR', False),), None)],
        'value2': [('get', 'Value2', 204, (), 'BSTR'), ('put', 'Value2', 204, (('value', 'BSTR', False),), None)],
        'valuenum1': [('get', 'ValueNum1', 205, (), 'BSTR'), ('put', 'ValueNum1', 205, (('value', 'BSTR', False),), None)],
        'valuenum2': [('get', 'ValueNum2', 206, (), 'BSTR'), ('put', 'ValueNum2', 206, (('value', 'BSTR', False),), None)],
        'format': [('get', 'Format', 207, (), 'CellFormat')],
        'isdisplayed': [('get', 'IsDisplayed', 208, (), 'Bool'), ('put', 'IsDisplayed', 208, (('value', 'Bool', False),), None)],
    },
    'IRecord_': {
        'value': [('get', 'Value', 201, (('index', 'I4', False),), 'BSTR')],
        'countvalue': [('get', 'CountValue', 202, (), 'I4')],
    },
    'IRecordList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'Record_')],
        'count': [('get', 'Count', 202, (), 'I4')],
        'recordvalue': [('get', 'RecordValue', 203, (('indexRecord', 'I4', False), ('IndexValue', 'I4', False)), 'BSTR')],
        'recordcountvalue': [('get', 'RecordCountValue', 204, (), 'I4')],
    },
    'ILanguage': {
        'id': [('get', 'id', 201, (), 'BSTR')],
        'name': [('get', 'name', 202, (), 'BSTR'), ('put', 'name', 202, (('value', 'BSTR', False),), None)],
    },
    'ILanguageList': {
        'count': [('get', 'Count', 201, (), 'I4')],
        'byid': [('get', 'ByID', 202, (('id', 'BSTR', False),), 'Language')],
        'byindex': [('get', 'ByIndex', 203, (('index', 'I4', False),), 'Language')],
        'addnew': [('method', 'AddNew', 204, (('id', 'BSTR', False), ('name', 'BSTR', False)), 'Language')],
    },
    'II18nEntity': {
    },
    'IFieldConso': {
        'name': [('get', 'name', 201, (), 'BSTR'), ('put', 'name', 201, (('value', 'BSTR', False),), None)],
        'fieldtype': [('get', 'FieldType', 202, (), 'FieldType'), ('put', 'FieldType', 202, (('value', 'FieldType', False),), None)],
        'size': [('get', 'Size', 203, (), 'I4'), ('put', 'Size', 203, (('value', 'I4', False),), None)],
        'sqlname': [('get', 'SQLName', 204, (), 'BSTR'), ('put', 'SQLName', 204, (('value', 'BSTR', False),), None)],
        'sourcetable': [('get', 'SourceTable', 205, (), 'ITable')],
        'valuelist': [('get', 'ValueList', 206, (), 'ITextList')],
        'refreshvaluelist': [('method', 'RefreshValueList', 207, (('errorMessage', 'BSTR', True),), 'Bool')],
        'delete': [('method', 'Delete', 208, (), None)],
        'sourcemodel': [('get', 'SourceModel', 209, (), 'IModel')],
        'aliassql': [('get', 'AliasSQL', 210, (), 'BSTR')],
        'isfieldconso': [('get', 'IsFieldConso', 211, (), 'Bool')],
        'asfieldconso': [('get', 'AsFieldConso', 212, (), 'FieldConso')],
        'formula': [('get', 'Formula', 301, (), 'BSTR'), ('put', 'Formula', 301, (('value', 'BSTR', False),), None)],
        'aggregation': [('get', 'Aggregation', 302, (), 'AggregationType'), ('put', 'Aggregation', 302, (('value', 'AggregationType', False),), None)],
        'sort': [('get', 'Sort', 303, (), 'SortType'), ('put', 'Sort', 303, (('value', 'SortType', False),), None)],
        'isindex': [('get', 'IsIndex', 304, (), 'Bool'), ('put', 'IsIndex', 304, (('value', 'Bool', False),), None)],
        'isvisible': [('get', 'IsVisible', 305, (), 'Bool'), ('put', 'IsVisible', 305, (('value', 'Bool', False),), None)],
        'issqlnamecustomized': [('get', 'IsSQLNameCustomized', 306, (), 'Bool'), ('put', 'IsSQLNameCustomized', 306, (('value', 'Bool', False),), None)],
        'parentgroup': [('get', 'parentGroup', 307, (), 'IFieldBI'), ('put', 'parentGroup', 307, (('value', 'IFieldBI', False),), None)],
        'iscalculatedbydb': [('get', 'IsCalculatedByDB', 308, (), 'Bool'), ('put', 'IsCalculatedByDB', 308, (('value', 'Bool', False),), None)],
        'qualification': [('get', 'Qualification', 309, (), 'QualificationType'), ('put', 'Qualification', 309, (('value', 'QualificationType', False),), None)],
        'isgroup': [('get', 'IsGroup', 310, (), 'Bool')],
        'asfield': [('get', 'AsField', 311, (), 'IField')],
        'description': [('get', 'Description', 312, (), 'BSTR'), ('put', 'Description', 312, (('value', 'BSTR', False),), None)],
        'sourcefield': [('get', 'SourceField', 313, (), 'IField')],
        'getsourcefieldlist': [('method', 'GetSourceFieldList', 314, (), 'FieldList')],
        'formulaaggregation': [('get', 'FormulaAggregation', 315, (), 'FormulaAggregationType'), ('put', 'FormulaAggregation', 315, (('value', 'FormulaAggregationType', False),), None)],
        'istotalcalculatedfromformula': [('get', 'IsTotalCalculatedFromFormula', 316, (), 'Bool'), ('put', 'IsTotalCalculatedFromFormula', 316, (('value', 'Bool', False),), None)],
        'numberformat': [('get', 'NumberFormat', 317, (), 'BSTR'), ('put', 'NumberFormat', 317, (('value', 'BSTR', False),), None)],
        'displayformat': [('get', 'DisplayFormat', 318, (), 'BSTR'), ('put', 'DisplayFormat', 318, (('value', 'BSTR', False),), None)],
        'translation': [('get', 'Translation', 319, (('id', 'BSTR', False),), 'BSTR'), ('put', 'Translation', 319, (('id', 'BSTR', False), ('value', 'BSTR', False)), None)],
        'isprimarykey': [('get', 'IsPrimaryKey', 320, (), 'Bool'), ('put', 'IsPrimaryKey', 320, (('value', 'Bool', False),), None)],
        'addsourcefield': [('method', 'AddSourceField', 401, (('SourceField', 'Field', False),), None)],
        'removesourcefield': [('method', 'RemoveSourceField', 402, (('SourceField', 'Field', False),), None)],
    },
    'ISize': {
        'size': [('get', 'Size', 201, (), 'I4'), ('put', 'Size', 201, (('value', 'I4', False),), None)],
    },
    'ISizeList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'Size')],
        'count': [('get', 'Count', 202, (), 'I4')],
        'sizebyindex': [('get', 'SizeByIndex', 203, (('index', 'I4', False),), 'I4')],
    },
    'ITransfoWizard': {
        'else_': [('get', 'Else_', 201, (), 'BSTR'), ('put', 'Else_', 201, (('value', 'BSTR', False),), None)],
        'ifthenlist': [('get', 'IfThenList', 202, (), 'IfThenList')],
    },
    'IIfThen': {
        'if_': [('get', 'If_', 201, (), 'BSTR'), ('put', 'If_', 201, (('value', 'BSTR', False),), None)],
        'then_': [('get', 'Then_', 202, (), 'BSTR'), ('put', 'Then_', 202, (('value', 'BSTR', False),), None)],
    },
    'IIfThenList': {
        'byindex': [('get', 'ByIndex', 201, (('index', 'I4', False),), 'IfThen')],
        'count': [('get', 'Count', 202, (), 'I4')],
    },
    'IETL': {
        'execute': [('method', 'Execute', 201, (('Model', 'IModel', False),), 'Bool')],
    },
}

IIDS = {
    'IConnectionList': '{0E71004D-5E9C-5534-B6D5-7884BA612432}',
    'IConnection': '{06955728-DD34-5FCE-91D5-9BD6B3863DC1}',
    'IUserList': '{653BDB73-B2F1-53F0-AFD3-77833F92DACF}',
    'IUser': '{F7C69069-6D12-571F-815F-A34CAE6BC6F3}',
    'IApplicationData': '{AB76DB6F-8722-4C69-BAD2-C23960F09F54}',
    'IModelList': '{423B3D26-4D27-5145-98C0-FE5AE5619693}',
    'IModel': '{700FB4CE-4E3E-507B-B6D4-9712D854F309}',
    'ITableList': '{67C528D1-0E44-5FBD-AA9C-DEB9841A74B5}',
    'ITable': '{7B2AE5ED-78EB-5D3F-96F7-E6C662CD154C}',
    'IFieldList': '{2C33D512-48D7-5047-9948-EF95B5515FD1}',
    'IField': '{469A2E5B-140D-51A6-B430-46249EE93DB3}',
    'IDistributedDirectoryList': '{B828F487-5F83-52BD-AA7E-E0A4FA4F6576}',
    'IDistributedDirectory': '{EA5333D6-FD08-5875-AD21-3AE53A68ECD2}',
    'IFieldBI': '{49207D12-D01A-5702-8527-0D6C89B915E2}',
    'IJoinList': '{6C99275D-7087-5556-9457-25AA184CB505}',
    'IJoin': '{FE9C5688-F7ED-5BBF-BCE3-3CFE733E83C0}',
    'IFilterList': '{B63C05B8-C136-5603-AD4B-3F822E1374EE}',
    'IFilterGeneral': '{E5502A94-0291-59A8-B04A-B7E662741717}',
    'IFilterGroup': '{4E965003-2238-5A10-AD21-6A3970A7119F}',
    'IFilter': '{6E54DEA2-CD9F-5EFF-A0CD-2DF563546ACD}',
    'IAuthorizedModelList': '{CCFF3A72-A750-511D-BED6-E76E89FF5391}',
    'IAuthorizedModel': '{AAB51F68-49E8-555D-AE2F-7B2BFC992C5B}',
    'ITextModel': '{B229F84D-0827-5FC2-ACF9-A2E823BD13A3}',
    'IExcelModel': '{92C42613-B455-56BD-A9D7-3495A6BDD2C5}',
    'ITextList': '{4E6E3423-862B-51CA-8536-B127397DB1C7}',
    'IProjectList': '{9B4A977A-1C18-52DC-BD63-0C2244BA6061}',
    'IProject': '{FEF13A13-0C6E-5095-B5DC-465AD31F9873}',
    'IApplicationBuilder': '{24F6E503-305B-5032-A93A-04F939F0301E}',
    'IProjectBuilder': '{4A4ED37F-2DED-59F8-81EC-5A9C66121407}',
    'IReport': '{A43C6DF0-2EAF-5C1E-B249-576FBED0C75F}',
    'IFieldReport': '{10973C03-6678-5E0C-BE19-BE53D08AED51}',
    'IFieldReportList': '{1CEBF809-124B-59B5-AAB3-F697CF3226F7}',
    'ICellFormat': '{17F36212-4BD4-5253-B1EE-0A2383D1BBAC}',
    'ICell': '{9C56FCC4-6509-5136-800C-BFDEB6B3B69F}',
    'ICellArray': '{941415D4-9ED9-585F-B95F-042733E67B6F}',
    'IBreakingCellArray': '{55B3B723-DAEA-536D-9BD4-A4167851AE90}',
    'IFieldBIList': '{A6C86ABD-245F-5FEB-BEE7-0B2BB8EE3438}',
    'IApplicationMessenger': '{FEF2CEFF-854F-52D7-9573-84EB24489EC7}',
    'IProjectMessenger': '{E7BEC9AA-AAEC-5569-8592-BACA4DFF8C72}',
    'IDiffusion': '{97D10C11-ABDF-5543-B1C8-B6896A0BDAE3}',
    'IDiffusionList': '{3AD12613-9FEB-556F-951B-29883666971D}',
    'IConsoModel': '{842630E7-5497-528F-B5FE-44A4555596EA}',
    'IQuery': '{812379BF-B08A-5CF0-9EC5-C575CD66D4C2}',
    'IQueryList': '{AC828912-B616-5A23-A01D-71FC8F28AA37}',
    'IVirtualLink': '{668BED5E-45FF-5DAF-8294-9CA2EB0A2AEA}',
    'IVirtualLinkList': '{394C46BB-CEF2-5AFF-A342-35D5ED312F4E}',
    'IFilterReport': '{44D788D1-07AA-572F-8F0F-9D71CFD8C492}',
    'IApplicationIntake': '{EB363618-AFFD-5F62-9A66-51F515B54F49}',
    'IPreferenceData': '{51005334-557D-5428-98C2-76CA05D60C94}',
    'IPreferenceBuilder': '{DCF2EF58-B98B-5090-998C-EDE3D0ACAB68}',
    'IApplicationWeb': '{09D5FBCC-0801-5C3C-B545-1CBE8F607D82}',
    'IReporting': '{2C9DAF27-6DE7-5E7D-8227-17CE90211296}',
    'IPage': '{2BE82008-676C-5868-8395-09C1441D043D}',
    'IMerge': '{847889BC-5370-5A6B-AA09-E049DBFE56BC}',
    'IProjectWeb': '{70D3ACF4-78FE-5CE8-A87F-BE88601626FB}',
    'IReportList': '{8A98AE10-8D9F-5ACC-938B-7D3773DE668F}',
    'IMergeList': '{5882E1F1-2046-528B-9512-48454C83B011}',
    'IPageList': '{86EA2B60-E0D8-5457-B7AD-C060BCD20762}',
    'IReportingList': '{1F3F5A7E-BC88-53CE-9C27-465031BEFF19}',
    'IAlert': '{41197D2D-E748-53EB-B79E-55987323A6B4}',
    'IRecord_': '{9853B84A-33A5-576F-A0FF-6465C019EA89}',
    'IRecordList': '{7F6E1A99-BE59-5F5B-AACB-62372AE8506E}',
    'ILanguage': '{0FE8E743-71DD-5541-9703-2BE8E7AC295C}',
    'ILanguageList': '{21D8A73C-108A-5ABD-A047-FDA13E51F79F}',
    'II18nEntity': '{ACAA1AA8-EF9E-5E69-9204-8DB3F751A36A}',
    'IFieldConso': '{04247F8F-0FD9-5FA2-97B1-5588AFC730EA}',
    'ISize': '{315FBE63-671F-51C4-A234-3E46B4D819FF}',
    'ISizeList': '{002E92AB-2372-51C5-B1DB-1D2CCE97A557}',
    'ITransfoWizard': '{E5F9AD45-5FDD-570A-B114-402A3F322703}',
    'IIfThen': '{071CFFCA-99A3-53BD-BC67-51985345EBF1}',
    'IIfThenList': '{FF28D9E2-1C14-5C32-995C-1C87CFF12CD1}',
    'IETL': '{571AA7B0-F428-4CA6-88A0-A399BF9EA216}',
}

COCLASSES = {
    'ConnectionList': ('{1B49E46B-138A-53DD-BF97-FF2FEB0E17EA}', ('IConnectionList',)),
    'Connection': ('{CB9652A5-EFC0-545A-A4BA-A8BC65552625}', ('IConnection',)),
    'UserList': ('{45D9830D-FCFE-5B31-B032-70C6FB720835}', ('IUserList',)),
    'User': ('{E3581103-1556-5208-AB79-6BC0853E8974}', ('IUser',)),
    'ApplicationData': ('{64005A22-A779-4794-BDF1-2824F5298165}', ('IApplicationData',)),
    'ModelList': ('{78412A5A-EA6B-5E90-8117-FB30CE3DCC7C}', ('IModelList',)),
    'Model': ('{4F4AB1D0-D498-50A2-B1F1-AFD2BFDAAB0F}', ('IModel',)),
    'TableList': ('{5CDDFDE9-7983-5D6E-956C-8331A424F906}', ('ITableList',)),
    'Table': ('{7A8425FA-A3B1-5457-AF2C-E58EDEA8AB89}', ('ITable',)),
    'FieldList': ('{F8854E5B-8B5E-5BF1-9BDE-624B1CF3C3BD}', ('IFieldList',)),
    'Field': ('{C7DA799E-0E16-584C-B3C4-3ED20F792710}', ('IField',)),
    'DistributedDirectoryList': ('{DC5ECDE6-8C95-58E7-A8DA-7363A447D725}', ('IDistributedDirectoryList',)),
    'DistributedDirectory': ('{03B771A4-5954-564A-AD27-05EBF5F514C1}', ('IDistributedDirectory',)),
    'FieldBI': ('{9A4A000E-FCF3-591B-BEBF-FA2C5872A8BA}', ('IFieldBI', 'IField')),
    'JoinList': ('{01C1C590-DF05-57D5-B8A5-5B13255DEF3B}', ('IJoinList',)),
    'Join': ('{054EF017-6668-5C90-90D2-5CE8719E1AC5}', ('IJoin',)),
    'FilterList': ('{4A7009A6-E38A-56C9-888B-AAD736CD7443}', ('IFilterList',)),
    'FilterGeneral': ('{703F22F1-CD0B-5B7C-9E86-EF53C6A4E841}', ('IFilterGeneral',)),
    'FilterGroup': ('{4E7135C2-2C04-5719-9266-C1E16F174CE9}', ('IFilterGroup',)),
    'Filter': ('{21CEB4DF-1C20-5B89-8F91-3B5B5C2EE74D}', ('IFilter',)),
    'AuthorizedModelList': ('{34DE6DF4-9319-5C33-9B89-820AC3BB9441}', ('IAuthorizedModelList',)),
    'AuthorizedModel': ('{1168CE92-D50F-5FB7-B183-D7CE096A8D06}', ('IAuthorizedModel',)),
    'TextModel': ('{FD1C1C1E-DA91-5E8F-B60A-96299BC5090C}', ('ITextModel',)),
    'ExcelModel': ('{DE18D74F-7AD7-52AD-82C9-6A7F1AE57FD8}', ('IExcelModel',)),
    'TextList': ('{532AC23A-8BBE-5B74-9DF3-C188B6F454EB}', ('ITextList',)),
    'ProjectList': ('{627A70AF-954F-5DBD-B44D-A972B4509612}', ('IProjectList',)),
    'Project': ('{8898C246-34EB-5E73-B198-A7CC585DF985}', ('IProject',)),
    'ApplicationBuilder': ('{A145AF44-8E6A-4B62-8425-0FC121903372}', ('IApplicationBuilder',)),
    'ProjectBuilder': ('{1C3CBB0F-4882-5FAC-AB35-5DD7B70C3D5E}', ('IProjectBuilder', 'IProject')),
    'Report': ('{05A5A71E-6A21-5619-8623-B015DB07C793}', ('IReport',)),
    'FieldReport': ('{A3A2371D-B17D-5AF8-82A1-4B5C33AD3D8C}', ('IFieldReport', 'IField')),
    'FieldReportList': ('{FB1D737E-A62B-5CD7-877E-7350470C9006}', ('IFieldReportList',)),
    'CellFormat': ('{FA39DB6A-32E6-5A96-8277-066937EA00E2}', ('ICellFormat',)),
    'Cell': ('{8ADFE500-5A23-52E6-BD07-0A00CE38703A}', ('ICell',)),
    'CellArray': ('{E353D71C-9A17-56E2-8C3C-DF7C3CAEC001}', ('ICellArray',)),
    'BreakingCellArray': ('{C3A9774D-0847-5E5A-8046-074DEAE67F52}', ('IBreakingCellArray',)),
    'FieldBIList': ('{2A5A086F-0620-58E4-BA4F-4A81051D6524}', ('IFieldBIList',)),
    'ApplicationMessenger': ('{A7F37313-9B70-4E13-84A9-2B425E2222ED}', ('IApplicationMessenger',)),
    'ProjectMessenger': ('{9863E666-69FE-5499-AEDA-723FDE5349CE}', ('IProjectMessenger', 'IProject')),
    'Diffusion': ('{3028AF94-CDDA-57DE-99A0-209532306C74}', ('IDiffusion',)),
    'DiffusionList': ('{CAD9D571-D666-53B8-9752-4D7ADE0CCC7C}', ('IDiffusionList',)),
    'ConsoModel': ('{DA699A15-A0FB-529E-8368-4D3A070E4847}', ('IConsoModel',)),
    'Query': ('{5AE73F9A-B9C6-58FF-8CD4-6E482FB00E8B}', ('IQuery',)),
    'QueryList': ('{299BDBF2-FD1F-5017-818E-50132CB07454}', ('IQueryList',)),
    'VirtualLink': ('{9DAA80F6-46CE-59E6-ABE9-B9535006E68C}', ('IVirtualLink',)),
    'VirtualLinkList': ('{21285E24-F190-5065-96CB-434EFF28FC8E}', ('IVirtualLinkList',)),
    'FilterReport': ('{9962316A-C5F9-5582-B7FD-E2AFB4CBD81D}', ('IFilterReport', 'IFilter')),
    'ApplicationIntake': ('{093924BF-D83C-4D0F-B61D-14EA807184E1}', ('IApplicationIntake',)),
    'PreferenceData': ('{6712ADB2-12DF-50BF-895D-404D9F7E2352}', ('IPreferenceData',)),
    'PreferenceBuilder': ('{8C96AC53-C13E-5D4F-A0EA-F5ED86BD2CBF}', ('IPreferenceBuilder',)),
    'ApplicationWeb': ('{598C8939-4846-4618-BD3A-C78ED72ACFD2}', ('IApplicationWeb',)),
    'Reporting': ('{4D29C1EC-8C60-54D3-97CF-707407A9D842}', ('IReporting',)),
    'Page': ('{D24F8516-7E22-58D8-98F2-EC03C9E6AEFF}', ('IPage',)),
    'Merge': ('{3926C63F-0370-5506-ACFA-E1A0EB93E3CF}', ('IMerge',)),
    'ProjectWeb': ('{D298AA96-85A5-5436-9775-CFAF07625F56}', ('IProjectWeb', 'IProjectBuilder')),
    'ReportList': ('{F102A326-D833-5B95-954C-9581666C2292}', ('IReportList',)),
    'MergeList': ('{B8DAA056-678B-5E40-9AF0-C9A0ACD78FA8}', ('IMergeList',)),
    'PageList': ('{D0DDFDEC-6323-5399-A2D4-1F7C09A7102A}', ('IPageList',)),
    'ReportingList': ('{6F68B30C-092D-5D52-9E26-F0A048413B48}', ('IReportingList',)),
    'Alert': ('{6CDA49A9-7B1A-5225-AF05-F4CA4995D24B}', ('IAlert',)),
    'Record_': ('{C0EC4AB4-BE7C-5A8E-9E87-783340BCDD00}', ('IRecord_',)),
    'RecordList': ('{B79C8A6A-6ACB-5409-B3B8-F54107ED283E}', ('IRecordList',)),
    'Language': ('{3341C12A-C665-52B5-80CC-B3A3782C5C71}', ('ILanguage',)),
    'LanguageList': ('{4DC3FB5B-4F80-5D78-AF5E-809A347AFB7A}', ('ILanguageList',)),
    'I18nEntity': ('{35083A11-B5CF-5DB4-ACFB-7208F9E9E78A}', ('II18nEntity',)),
    'FieldConso': ('{0A8234EC-56BA-5188-A278-BEBCD673AD77}', ('IFieldConso', 'IFieldBI')),
    'Size': ('{A1402251-6FD2-5298-AC78-CFBD2BA535B2}', ('ISize',)),
    'SizeList': ('{9CF12709-7815-515C-BCA0-52A5F4734483}', ('ISizeList',)),
    'TransfoWizard': ('{6500902D-F9B9-5497-8666-A9AEB221E2E1}', ('ITransfoWizard',)),
    'IfThen': ('{DFAF7C64-5C0F-550F-B7F6-BECD84F900BB}', ('IIfThen',)),
    'IfThenList': ('{49DC1F2A-3963-5637-A973-AEE376A37FB9}', ('IIfThenList',)),
    'ETL': ('{7D899764-9330-43C4-AF70-5A7D49981BDF}', ('IETL',)),
}
