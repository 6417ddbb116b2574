"""Python client of the Vantelo automation runtime."""

from ._runtime import (AutomationError, VARIANT, GUID, change_type, check, clear, date_to_datetime,
                       datetime_to_date, from_variant, str_to_bstr, bstr_to_str, to_variant)
from ._objects import Dispatch, Library, create, wrap

__all__ = ["AutomationError", "VARIANT", "GUID", "change_type", "check", "clear", "date_to_datetime",
           "datetime_to_date", "from_variant", "str_to_bstr", "bstr_to_str", "to_variant", "Dispatch", "Library",
           "create", "wrap"]
