"""Objects created from Python by ProgID: the library registered by the registration program in a
temporary settings store, each class created through the runtime, failures as exceptions."""

import ctypes
import gc
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "python"))

import vantelo_automation as va  # noqa: E402
from vantelo_automation import vantelo_types as types  # noqa: E402

CO_E_CLASSSTRING = 0x800401F3
E_INVALIDARG = 0x80070057
RPC_E_DISCONNECTED = 0x80010108
S_OK, S_FALSE = 0, 1


class CreationByProgID(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for variable, name in (("VANTELO_SETTINGS_USER", "user"), ("VANTELO_SETTINGS_MACHINE", "machine"),
                               ("VANTELO_SETTINGS_USERS", "users"), ("VANTELO_JOURNAL_DIR", "journal")):
            os.environ[variable] = os.path.join(cls.folder.name, name)
        environment = {key: value for key, value in os.environ.items() if key != "LD_PRELOAD"}
        subprocess.run([os.environ["VANTELO_REGSVR"], "-s", "--user", os.environ["VANTELO_SDK"]], check=True,
                       env=environment)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_class_is_created_as_its_default_interface(self):
        for name, (_, interfaces) in types.COCLASSES.items():
            with self.subTest(name):
                created = va.create(f"Vantelo.{name}", types)
                self.assertIsInstance(created, va.Dispatch)
                self.assertEqual(created._interface, interfaces[0])

    def test_letter_case_of_the_progid_is_ignored(self):
        self.assertEqual(va.create("vantelo.applicationdata", types)._interface, "IApplicationData")

    def test_an_object_made_by_a_client_over_nothing_refuses_its_members(self):
        cell = va.create("Vantelo.Cell", types)
        with self.assertRaises(va.AutomationError) as raised:
            cell.Value
        self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, RPC_E_DISCONNECTED)

    def test_application_objects_start_their_edition(self):
        for prog_id in ("Vantelo.ApplicationData", "Vantelo.ApplicationIntake", "Vantelo.ApplicationBuilder",
                        "Vantelo.ApplicationMessenger", "Vantelo.ApplicationWeb"):
            with self.subTest(prog_id):
                application = va.create(prog_id, types)
                self.assertEqual(application.Version, "9.0.1")
                self.assertEqual(application.Publisher, "Meridane")
                if prog_id != "Vantelo.ApplicationWeb":
                    self.assertEqual(len(application.ProjectList), 0)

    def test_projects_through_late_binding(self):
        folder = os.path.join(self.folder.name, "Ventes")
        os.makedirs(folder, exist_ok=True)
        application = va.create("Vantelo.ApplicationData", types)
        projects = application.ProjectList
        project = projects.AddNew()
        project.Name = "Ventes"
        project.KernfoldPath = folder
        projects.Save()
        try:
            again = va.create("Vantelo.ApplicationData", types)
            self.assertEqual([p.name for p in again.ProjectList], ["Ventes"])
            self.assertIsNone(again.ProjectList.ByName("VENTES"))
            with self.assertRaises(va.AutomationError) as raised:
                again.ProjectList.ByIndex(-1)
            self.assertEqual(raised.exception.description, "Index de liste hors limites (-1)")
            again.CurrentProject = again.ProjectList.ByName("Ventes")
            # Objects over the engine's projects last as long as the application object they came from.
            restarted = va.create("Vantelo.ApplicationData", types)
            self.assertEqual(restarted.CurrentProject.NameAndKernfoldPath, "Ventes : " + folder + "/")
            restarted.CurrentProject.Load(False)
            self.assertTrue(os.path.exists(os.path.join(folder, "Utilisateur.inf")))
            builder = va.create("Vantelo.ApplicationBuilder", types)
            project = builder.ProjectList.ByName("Ventes")
            self.assertTrue(project.IsProjectBuilder)
            self.assertIsNotNone(project.AsProjectBuilder.Report)
            del builder
            with self.assertRaises(va.AutomationError) as raised:
                project.Name
            self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, RPC_E_DISCONNECTED)
        finally:
            last = va.create("Vantelo.ApplicationData", types)
            last.ProjectList.ByName("Ventes").Delete()
            self.assertIsNone(va.create("Vantelo.ApplicationData", types).CurrentProject)

    def test_web_projects_and_their_reportings(self):
        folder = os.path.join(self.folder.name, "Portail")
        application = va.create("Vantelo.ApplicationWeb", types)
        web = application.AddProject("Portail", folder)
        del application
        gc.collect()
        # The object owns its project: it outlives the application object.
        self.assertTrue(web.IsProjectWeb)
        os.makedirs(os.path.join(folder, "Reporting"), exist_ok=True)
        reporting = web.ReportingList.AddNew("Commercial\\Mensuel")
        self.assertEqual((reporting.folder, reporting.name), ("Commercial", "Mensuel"))
        page = reporting.AddNewPage("Synthese")
        self.assertEqual((page.CountRow, page.CountColumn), (1, 12))
        reporting.Description = "Ligne 1\r\nLigne 2"
        self.assertEqual(reporting.DescriptionHTML, "Ligne 1<br />\nLigne 2")
        reporting.Save()
        self.assertTrue(os.path.exists(os.path.join(folder, "Reporting", "Commercial", "Mensuel.rep")))
        reporting.folder = ""
        self.assertTrue(os.path.exists(os.path.join(folder, "Reporting", "Mensuel.rep")))
        self.assertFalse(os.path.exists(os.path.join(folder, "Reporting", "Commercial", "Mensuel.rep")))
        self.assertEqual(len(web.ReportingListWithUser("Personne")), 0)
        self.assertEqual(web.ReportingList.ByName("MENSUEL").name, "Mensuel")
        web.LoadReportingListWithUserAsync("Personne")
        deadline = time.monotonic() + 60
        while web.IsLoadReportingListWithUserAsyncBusy and time.monotonic() < deadline:
            time.sleep(0.001)
        self.assertFalse(web.IsLoadReportingListWithUserAsyncBusy)
        self.assertFalse(web.IsLoadReportingListWithUserAsyncError, web.LoadReportingListWithUserErrorMessage)
        reportings = web.ReportingList
        web.Delete()
        for member in (lambda: web.Name, lambda: len(reportings), lambda: reporting.name):
            with self.assertRaises(va.AutomationError) as raised:
                member()
            self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, RPC_E_DISCONNECTED)

    def test_data_application_members(self):
        application = va.create("Vantelo.ApplicationData", types)
        cases = [("Chiffre d'affaires 2024", 0, "CHIFFRE_D_AFFAIRES_2024"), ("abc-def", 3, "ABC"),
                 ("été", 0, "_T_"), ("", 5, "")]
        for word, maximum, expected in cases:
            with self.subTest(word=word, maximum=maximum):
                self.assertEqual(application.Syntax(word, maximum), expected)
        # No current project recorded in the settings store.
        self.assertIsNone(application.CurrentProject)
        for value in (None, va.create("Vantelo.Report", types)):
            with self.subTest(value=value), self.assertRaises(va.AutomationError) as raised:
                application.CurrentProject = value
            self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, E_INVALIDARG)

    def test_data_preferences_convert_save_and_copy(self):
        application = va.create("Vantelo.ApplicationData", types)
        earlier = application.Preference
        preferences = application.Preference
        # Values outside the known ones take the catch-all mode.
        cases = [("ViewMode", 1, 1), ("ViewMode", 2, 0), ("ViewMode", -1, 0), ("ViewMode", 0, 0),
                 ("DeleteTableModel", 1, 1), ("DeleteTableModel", 2, 2), ("DeleteTableModel", 7, 0),
                 ("DeleteTableModel", 5, 0), ("DeleteTableModel", -1, 0)]
        for name, written, read in cases:
            with self.subTest(name=name, written=written):
                setattr(preferences, name, written)
                self.assertEqual(getattr(preferences, name), read)
        preferences.IsKeepSQLName = False
        preferences.ViewMode = 1
        # Each object holds its own copy: one obtained earlier keeps the values it loaded, one
        # obtained afterwards (or created by its ProgID) loads the saved ones.
        self.assertTrue(earlier.IsKeepSQLName)
        self.assertEqual(earlier.ViewMode, 0)
        for later in (application.Preference, va.create("Vantelo.PreferenceData", types)):
            self.assertFalse(later.IsKeepSQLName)
            self.assertEqual(later.ViewMode, 1)
        later.IsKeepSQLName = True
        del application
        # The preferences outlive the application object they came from.
        preferences.IsAskForDelete = False
        self.assertFalse(va.create("Vantelo.PreferenceData", types).IsAskForDelete)

    def test_library_stays_in_use_while_an_object_it_handed_out_lives(self):
        library = ctypes.CDLL(os.environ["VANTELO_SDK"])  # the runtime's load of the same file
        application = va.create("Vantelo.ApplicationData", types)
        preferences = application.Preference
        del application
        self.assertEqual(library.DllCanUnloadNow(), S_FALSE)
        del preferences
        gc.collect()  # objects of earlier tests that a kept traceback still held
        self.assertEqual(library.DllCanUnloadNow(), S_OK)

    def test_unknown_names(self):
        for prog_id in ("Vantelo.Nothing", "Other.Report", "Vantelo"):
            with self.subTest(prog_id), self.assertRaises(ValueError):
                va.create(prog_id, types)
        os.rename(os.path.join(self.folder.name, "user"), os.path.join(self.folder.name, "moved"))
        try:
            with self.assertRaises(va.AutomationError) as raised:
                va.create("Vantelo.Report", types)
            self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, CO_E_CLASSSTRING)
            self.assertIn("Vantelo.Report", raised.exception.description)
        finally:
            os.rename(os.path.join(self.folder.name, "moved"), os.path.join(self.folder.name, "user"))


if __name__ == "__main__":
    unittest.main()
