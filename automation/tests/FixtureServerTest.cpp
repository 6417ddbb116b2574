// The generated server side over the fixture library: one face per wrapper, the rules every member
// follows (failures as results with error information, flags, texts, returned and passed
// objects), engine objects that go away under their wrappers, classes not built yet, late binding
// through the same thunks, and the automation lock around every member.

#include "automation/tests/support/FixtureClasses.h"
#include "automation/tests/Support.h"
#include "core/Exception.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vantelo::automation::fixture_classes {
namespace {

using test::Circle;
using test::Disc;
using test::Shape;
using test::ShapeEngine;
using test::inside;
using test::overlaps;
using test::textOf;
using test::Var;

// The reference passes to the caller, who must release it. The cast is not checked: only a wrapper
// whose face is an ICircle may be given.
ICircle* faceOf(Ref object) {
  return static_cast<ICircle*>(object.ReleaseFace());
}

// An owner of engine objects, as a project owns its models.
struct World {
  // The order of the members is the order of construction: the owner must exist before the disc
  // that hangs on it, and the disc before its wrapper.
  ShapeEngine owner{nullptr, "owner"};
  Disc* disc = new Disc(&owner, "disc");
  ICircle* circle = faceOf(Make<Circle>(EngineHandle(disc, disc)));
  // The body of the destructor runs before the members go, so the wrapper is released while its
  // engine object is still alive. The disc is left to its owner.
  ~World() {
    if (circle) circle->lpVtbl->Release(circle);
  }
};

// A message of the active language, as the error information carries it.
template <typename... Arguments>
std::u16string message(TMessageKey key, const Arguments&... arguments) {
  // Built through the same kind of string as the error information, so both sides of a comparison
  // went through one conversion. The text is copied before the string is freed.
  BSTR text = NewBstr(Msg(key, arguments...));
  std::u16string result = textOf(text);
  VtaSysFreeString(text);
  return result;
}

// Picks up the error information when constructed, so it must be declared right after the failing
// call, before another member is called. Its strings are freed at the end of the scope.
struct ErrorInfo {
  VtaErrorInfo info{};
  ErrorInfo() { EXPECT_EQ(VtaGetErrorInfo(&info), S_OK); }
  ~ErrorInfo() { VtaErrorInfoFree(&info); }
};

TEST(FixtureServer, OneFaceAnswersEveryListedInterfaceAndOnlyThose) {
  World world;
  struct Case {
    const IID* iid;
    HRESULT expected;
  };
  const Case cases[] = {{&IID_ICircle, S_OK}, {&IID_IShape, S_OK}, {&IID_IUnknown, S_OK},
                        {&IID_IDispatch, S_OK}, {&IID_ISquare, E_NOINTERFACE}, {&GUID_Margins, E_NOINTERFACE}};
  for (const Case& item : cases) {
    // Starts from a pointer that is not null, so that a refusal must write null itself for the
    // check below to hold.
    void* answered = reinterpret_cast<void*>(1);
    EXPECT_EQ(world.circle->lpVtbl->QueryInterface(world.circle, item.iid, &answered), item.expected);
    if (item.expected == S_OK) {
      EXPECT_EQ(answered, world.circle);  // one pointer: identity
      // Each successful answer added a reference; without this the count would never reach zero
      // and the wrapper would leak.
      world.circle->lpVtbl->Release(world.circle);
    } else {
      EXPECT_EQ(answered, nullptr);
    }
  }
  // A shape answers its own interface, not the derived one.
  IShape* shape = static_cast<IShape*>(Make<Shape>(EngineHandle(world.disc, world.disc)).ReleaseFace());
  // Both wrappers stand over the same disc: the interfaces answered depend on the wrapper's class,
  // not on the engine object behind it.
  void* answered = nullptr;
  EXPECT_EQ(shape->lpVtbl->QueryInterface(shape, &IID_ICircle, &answered), E_NOINTERFACE);
  shape->lpVtbl->Release(shape);
}

TEST(FixtureServer, ReferencesAndTheLiveCount) {
  // The count is shared by the whole process, so it is compared with its value at the start and
  // not with zero.
  const uint32_t before = VtaLiveObjects();
  {
    World world;
    // One more, although World also makes two engine objects: only wrappers are counted.
    EXPECT_EQ(VtaLiveObjects(), before + 1);
    // World holds the first reference, so the added one makes 2 and its release 1; the last goes
    // with World.
    EXPECT_EQ(world.circle->lpVtbl->AddRef(world.circle), 2u);
    EXPECT_EQ(world.circle->lpVtbl->Release(world.circle), 1u);
  }
  EXPECT_EQ(VtaLiveObjects(), before);
}

TEST(FixtureServer, FlagsTextsAndEnumerationsCrossInNativeForm) {
  World world;
  ICircle* circle = world.circle;
  VARIANT_BOOL flag = 0;
  // The client writes 1 and reads back VARIANT_TRUE, which is -1: the flag is stored as a bool and
  // not as the number given.
  ASSERT_EQ(circle->lpVtbl->put_Visible(circle, 1), S_OK);  // any non-zero value is true
  ASSERT_EQ(circle->lpVtbl->get_Visible(circle, &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_TRUE(world.disc->FVisible);

  BSTR name = VtaSysAllocString(u"Cercle é");
  ASSERT_EQ(circle->lpVtbl->put_Name(circle, name), S_OK);
  // The caller keeps ownership of the string it passes. Freeing it before the name is read shows
  // that the engine holds its own copy.
  VtaSysFreeString(name);
  EXPECT_EQ(world.disc->GetNom(), "Cercle é");
  ASSERT_EQ(circle->lpVtbl->put_Name(circle, nullptr), S_OK);  // null is the empty text
  EXPECT_EQ(world.disc->GetNom(), "");

  ASSERT_EQ(circle->lpVtbl->put_Kind(circle, skStar), S_OK);
  ShapeKind kind = skSquare;
  ASSERT_EQ(circle->lpVtbl->get_Kind(circle, &kind), S_OK);
  EXPECT_EQ(kind, skStar);

  ASSERT_EQ(circle->lpVtbl->put_Radius(circle, 3), S_OK);  // a bound property
  EXPECT_EQ(world.disc->FRadius, 3);
  double area = 0;
  ASSERT_EQ(circle->lpVtbl->Area(circle, 0.5, VARIANT_TRUE, &area), S_OK);
  EXPECT_EQ(area, 14.0);

  // The strings inside the structure follow the same ownership as single ones: those passed in
  // stay the caller's, and those read back are new and also the caller's to free.
  Margins margins{VtaSysAllocString(u"1cm"), VtaSysAllocString(u"2cm")};
  ASSERT_EQ(circle->lpVtbl->put_Margins(circle, &margins), S_OK);
  VtaSysFreeString(margins.Left);
  VtaSysFreeString(margins.Right);
  Margins read{};
  ASSERT_EQ(circle->lpVtbl->get_Margins(circle, &read), S_OK);
  EXPECT_EQ(textOf(read.Left), u"1cm");
  EXPECT_EQ(textOf(read.Right), u"2cm");
  VtaSysFreeString(read.Left);
  VtaSysFreeString(read.Right);
}

TEST(FixtureServer, FailuresBecomeResultsWithErrorInformationAndEmptyOuts) {
  World world;
  ICircle* circle = world.circle;
  struct Case {
    const char16_t* name;
    HRESULT expected;
    std::u16string description;
  };
  // Two kinds of failure from one member: an engine error, which gets the general code, and one
  // that brings its own code, which must come out unchanged.
  const Case cases[] = {
      {u"fail", E_UNEXPECTED, u"Nom refusé"},  // the engine's message, word for word
      {u"code", static_cast<HRESULT>(0x800A03ECu), u"erreur de l'appel imbriqué"},
  };
  for (const Case& item : cases) {
    BSTR name = VtaSysAllocString(item.name);
    EXPECT_EQ(circle->lpVtbl->put_Name(circle, name), item.expected);
    VtaSysFreeString(name);
    // Source and identifier name the class and the interface that was called, even when the
    // failure comes from deeper down.
    ErrorInfo error;
    EXPECT_EQ(textOf(error.info.description), item.description);
    EXPECT_EQ(textOf(error.info.source), u"Fixture.Circle");
    EXPECT_TRUE(VtaIsEqualGUID(&error.info.guid, &IID_ICircle));
  }
  // Outs are empty after a failure.
  world.disc->FRadius = -1;
  BSTR detail = VtaSysAllocString(u"stale");
  // The member sets the out to null without freeing what was there, so the old string is kept
  // aside and freed by hand afterwards.
  BSTR before = detail;
  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(circle->lpVtbl->Describe(circle, &detail, &result), E_UNEXPECTED);
  EXPECT_EQ(detail, nullptr);
  EXPECT_EQ(result, 0);
  VtaSysFreeString(before);
  // A null place for a result is refused with E_POINTER and not written through, even when the
  // other out is valid.
  EXPECT_EQ(circle->lpVtbl->Describe(circle, nullptr, &result), E_POINTER);
}

TEST(FixtureServer, ReturnedObjectsAreNewWrappersOverTheEngineObject) {
  World world;
  ICircle* first = nullptr;
  ICircle* second = nullptr;
  ASSERT_EQ(world.circle->lpVtbl->Twin(world.circle, &first), S_OK);
  ASSERT_EQ(world.circle->lpVtbl->Twin(world.circle, &second), S_OK);
  // No wrapper is kept for reuse: each call makes another, so clients cannot tell by comparing
  // pointers that two objects are the same.
  EXPECT_NE(first, second);
  // Written through one wrapper and read through the other: the state lives in the shared engine
  // object.
  ASSERT_EQ(first->lpVtbl->put_Radius(first, 9), S_OK);
  int32_t radius = 0;
  ASSERT_EQ(second->lpVtbl->get_Radius(second, &radius), S_OK);
  EXPECT_EQ(radius, 9);
  first->lpVtbl->Release(first);
  second->lpVtbl->Release(second);
}

TEST(FixtureServer, ObjectsPassedInAreCheckedByClass) {
  World world;
  ICircle* circle = world.circle;
  // Over the same disc as the circle, so a refusal below can only come from the wrapper's class.
  IShape* shape = static_cast<IShape*>(Make<Shape>(EngineHandle(world.disc, world.disc)).ReleaseFace());
  // A foreign object: an interface pointer whose vtable is not one of the library's.
  const void* foreignVtable[16] = {};
  // All its slots are null, so calling any of them would crash. The check must recognise the
  // object by its vtable pointer alone.
  struct Foreign {
    const void* lpVtbl;
  } foreign{foreignVtable};

  VARIANT_BOOL same = 0;
  EXPECT_EQ(circle->lpVtbl->SameAs(circle, circle, &same), S_OK);
  EXPECT_EQ(same, VARIANT_TRUE);
  // A null argument is not an error for this member: it is simply not the same object, and the
  // flag goes back to 0.
  EXPECT_EQ(circle->lpVtbl->SameAs(circle, nullptr, &same), S_OK);  // null accepted here
  EXPECT_EQ(same, 0);

  struct Case {
    void* argument;
    HRESULT expected;
    std::u16string message;
  };
  // Both refusals carry the same message, with the parameter's name and the interface it wanted;
  // the client is not told which kind of wrong object it passed.
  const Case sameAs[] = {
      {shape, E_INVALIDARG, message(strrs_ArgumentAutomationInvalide, "other", "ICircle")},
      {&foreign, E_INVALIDARG, message(strrs_ArgumentAutomationInvalide, "other", "ICircle")},
  };
  for (const Case& item : sameAs) {
    EXPECT_EQ(circle->lpVtbl->SameAs(circle, static_cast<ICircle*>(item.argument), &same), item.expected);
    ErrorInfo error;
    EXPECT_EQ(textOf(error.info.description), item.message);
  }
  // A derived-interface object passes where its base is declared, by its engine object.
  ICircle* grown = nullptr;
  // The cast holds because ICircle's vtable begins with IShape's slots. The name "disc+2" shows
  // that the engine object behind the argument was reached.
  ASSERT_EQ(circle->lpVtbl->Grow(circle, 2, reinterpret_cast<IShape*>(circle), &grown), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(grown->lpVtbl->get_Name(grown, &name), S_OK);
  EXPECT_EQ(textOf(name), u"disc+2");
  VtaSysFreeString(name);
  grown->lpVtbl->Release(grown);
  ASSERT_EQ(circle->lpVtbl->Grow(circle, 2, shape, &grown), S_OK);
  grown->lpVtbl->Release(grown);
  // Null is refused where the member does not accept it.
  EXPECT_EQ(circle->lpVtbl->Grow(circle, 2, nullptr, &grown), E_INVALIDARG);
  // The variable still held the pointer released just above; the failure sets it to null, so a
  // client cannot go on using it.
  EXPECT_EQ(grown, nullptr);
  {
    ErrorInfo error;
    EXPECT_EQ(textOf(error.info.description), message(strrs_ArgumentAutomationNul, "around"));
  }
  shape->lpVtbl->Release(shape);
}

TEST(FixtureServer, WrappersOverFreedEngineObjectsAreDisconnected) {
  World world;
  ICircle* circle = world.circle;
  // A second disc of the same owner, untouched by the deletion below, so that a live object can be
  // given the dead one as an argument.
  ICircle* other = faceOf(Make<Circle>(EngineHandle(new Disc(&world.owner, "kept"), nullptr)));
  world.disc->Liberer();  // deleted under the client's wrapper

  int32_t radius = 7;
  // The wrapper itself is still valid memory, held by the client's reference. It answers with a
  // result, and the out is emptied from 7 to 0.
  EXPECT_EQ(circle->lpVtbl->get_Radius(circle, &radius), RPC_E_DISCONNECTED);
  EXPECT_EQ(radius, 0);
  {
    ErrorInfo error;
    EXPECT_EQ(textOf(error.info.description),
              message(strrs_ObjetAutomationDeconnecte, "Circle"));
  }
  BSTR name = nullptr;
  EXPECT_EQ(circle->lpVtbl->get_Name(circle, &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(circle->lpVtbl->put_Password(circle, nullptr), RPC_E_DISCONNECTED);
  // Passed as an argument, it is refused the same way.
  VARIANT_BOOL same = 0;
  // The called object is alive here; the result tells of the argument's state.
  EXPECT_EQ(other->lpVtbl->SameAs(other, circle, &same), RPC_E_DISCONNECTED);
  // Late binding reaches the same answer through the same thunks.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  Var result;
  EXCEPINFO exception{};
  // Invoke has a single code for a member that failed; the member's own result is in scode.
  EXPECT_EQ(circle->lpVtbl->Invoke(circle, DISPID_ICircle_Radius, nullptr, 0, DISPATCH_PROPERTYGET, &none, &result.v,
                                   &exception, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, RPC_E_DISCONNECTED);
  // The exception's strings belong to the caller and are freed here.
  VtaExcepInfoClear(&exception);
  other->lpVtbl->Release(other);
}

TEST(FixtureServer, ObjectsTheLayerMakesLiveAsLongAsTheirWrappers) {
  World world;
  ICircle* grown = nullptr;
  // The new disc starts at radius 1 and grows by 1, hence the 2 read at the end. The client owns
  // no engine object, so only wrappers can keep this one alive.
  ASSERT_EQ(world.circle->lpVtbl->Grow(world.circle, 1, reinterpret_cast<IShape*>(world.circle), &grown), S_OK);
  ICircle* twin = nullptr;
  ASSERT_EQ(grown->lpVtbl->Twin(grown, &twin), S_OK);
  grown->lpVtbl->Release(grown);  // the twin's engine object is the grown one's
  int32_t radius = 0;
  EXPECT_EQ(twin->lpVtbl->get_Radius(twin, &radius), S_OK);
  EXPECT_EQ(radius, 2);
  twin->lpVtbl->Release(twin);
}

TEST(FixtureServer, ClassesNotBuiltRefuseEveryMember) {
  // FindClass gives null for a name it does not know, as the last check shows; dereferencing it is
  // right only because Square is in the table.
  Ref square = MakeNotBuilt(*FindClass("Square"));
  ISquare* face = static_cast<ISquare*>(square.ReleaseFace());
  int32_t side = 5;
  // A refused member still follows the rule on outs: the 5 becomes 0.
  EXPECT_EQ(face->lpVtbl->get_Side(face, &side), E_NOTIMPL);
  EXPECT_EQ(side, 0);
  {
    ErrorInfo error;
    EXPECT_EQ(textOf(error.info.description), message(strrs_ObjetAutomationNonDisponible, "Fixture.Square"));
    EXPECT_EQ(textOf(error.info.source), u"Fixture.Square");
  }
  BSTR name = nullptr;
  EXPECT_EQ(face->lpVtbl->get_Name(face, &name), E_NOTIMPL);
  face->lpVtbl->Release(face);
  EXPECT_EQ(FindClass("Triangle"), nullptr);
}

TEST(FixtureServer, LateBindingGoesThroughTheSameThunks) {
  World world;
  ICircle* circle = world.circle;
  // Written in lower case on purpose: names are matched without regard to case, as late-bound
  // clients expect.
  OLECHAR* names[] = {const_cast<OLECHAR*>(u"radius")};
  DISPID dispid = 0;
  ASSERT_EQ(circle->lpVtbl->GetIDsOfNames(circle, nullptr, names, 1, 0, &dispid), S_OK);
  EXPECT_EQ(dispid, DISPID_ICircle_Radius);
  VARIANT value;
  VtaVariantInit(&value);
  value.vt = VT_I4;
  value.lVal = 4;
  // A property put passes its value as an argument named DISPID_PROPERTYPUT, so there is one
  // argument and it is also the one named.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS put{&value, &named, 1, 1};
  ASSERT_EQ(circle->lpVtbl->Invoke(circle, dispid, nullptr, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(world.disc->FRadius, 4);
  uint32_t count = 9;
  EXPECT_EQ(circle->lpVtbl->GetTypeInfoCount(circle, &count), S_OK);
  // No type information is offered: late-bound clients must go by names and DISPIDs.
  EXPECT_EQ(count, 0u);
}

TEST(FixtureServer, TheInlineClientClassesCallTheSlotsAndThrowFailures) {
  World world;
  // The client object takes over a reference, so one is added for it; World keeps its own and
  // releases it at the end.
  world.circle->lpVtbl->AddRef(world.circle);
  const FixtureClient::Circle circle(reinterpret_cast<IDispatch*>(world.circle));
  circle.put_Name("Cercle é");
  EXPECT_EQ(circle.get_Name(), "Cercle é");
  circle.put_Visible(true);
  EXPECT_TRUE(circle.get_Visible());
  std::string detail;
  // The returned flag and the out text come from one call: the result code has no place in this
  // signature because failures are thrown.
  EXPECT_TRUE(circle.Describe(detail));
  EXPECT_EQ(detail, "circle Cercle é");
  circle.put_Margins({"1cm", "2cm"});
  EXPECT_EQ(circle.get_Margins().Right, "2cm");
  // A derived-interface object passes as its base; an object result comes back as its class.
  const FixtureClient::Circle grown = circle.Grow(3, circle);
  // The disc starts at radius 1, so growing by 3 gives 4.
  EXPECT_EQ(grown.get_Radius(), 4);
  EXPECT_NE(grown.get(), circle.get());
  EXPECT_TRUE(circle.SameAs(circle.Twin()));
  try {
    circle.put_Name("fail");
    // Reached only if nothing was thrown; without it the test would pass in silence.
    FAIL() << "no failure";
  } catch (const FixtureClient::Error& error) {
    EXPECT_EQ(error.Code(), E_UNEXPECTED);
    EXPECT_STREQ(error.what(), "Nom refusé");
    EXPECT_EQ(error.Source(), "Fixture.Circle");
  }
  EXPECT_THROW(circle.Grow(1, FixtureClient::Shape()), FixtureClient::Error);  // null refused
}

TEST(FixtureServer, EnumerationConversionsAreTablesWithADefault) {
  // The numbers differ on purpose: etoile is 2 here while skStar is 5, so a plain cast between the
  // two would be wrong.
  enum class EngineKind { carre, cercle, etoile, inconnu };
  constexpr Conversion<ShapeKind, EngineKind, 3> toEngine{
      {{skSquare, EngineKind::carre}, {skCircle, EngineKind::cercle}, {skStar, EngineKind::etoile}},
      EngineKind::carre};
  constexpr Conversion<EngineKind, ShapeKind, 3> fromEngine{
      {{EngineKind::carre, skSquare}, {EngineKind::cercle, skCircle}, {EngineKind::etoile, skStar}}, skSquare};
  // Checked while compiling: the conversion can be used in constants.
  static_assert(toEngine(skStar) == EngineKind::etoile);
  struct Case {
    int given;
    EngineKind stored;
    ShapeKind readBack;
  };
  // 7 and -1 are in no row of the table and take the default, which then reads back as a square:
  // an unknown value does not survive the round trip.
  const Case cases[] = {{0, EngineKind::carre, skSquare}, {1, EngineKind::cercle, skCircle},
                        {5, EngineKind::etoile, skStar}, {7, EngineKind::carre, skSquare},
                        {-1, EngineKind::carre, skSquare}};
  for (const Case& item : cases) {
    const EngineKind stored = toEngine(static_cast<ShapeKind>(item.given));
    EXPECT_EQ(stored, item.stored) << item.given;
    EXPECT_EQ(fromEngine(stored), item.readBack) << item.given;
  }
  // The engine's enumeration has this value but the table does not, so the default also covers an
  // engine value the client has no name for.
  EXPECT_EQ(fromEngine(EngineKind::inconnu), skSquare);
}

TEST(FixtureServer, MembersCalledFromSeveralThreadsRunOneAtATime) {
  World world;
  // The counter is shared by the fixture, so what earlier tests left in it is cleared first.
  overlaps = 0;
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 4; ++worker) {
    // Four threads of 200 calls on one wrapper, with no lock on the caller's side: whatever keeps
    // the calls apart must be in the members themselves.
    workers.emplace_back([&world] {
      for (int call = 0; call < 200; ++call) {
        VARIANT_BOOL flag = 0;
        world.circle->lpVtbl->get_Visible(world.circle, &flag);
      }
    });
  }
  // All threads end before the counter is read and before World goes, since they hold a reference
  // to it.
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(overlaps.load(), 0);
}

}  // namespace
}  // namespace vantelo::automation::fixture_classes
