/*
 * Drives simulated taps, presses, drags and raw input through the event system, and checks which
 * object reacts and in what order. MakeButton's buttons report clicks by name in the fixture's
 * clicks list, while the recorder components append other pointer events to one shared log, so the
 * order across objects can be compared as a whole. Positions passed to At are pixel offsets from
 * the screen centre, like the positions given to the Make helpers on the overlay canvas. Most
 * tests go through UiDriver; the touch and mouse tests write to the input state and need world
 * ticks to deliver it.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UiDriver.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

// Writes every pointer event it gets as "<event> <object>".
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // Must be set before the first event arrives, since Note uses it without a null check.
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData*) override { Note("enter"); }
  void OnPointerExit(PointerEventData*) override { Note("exit"); }
  void OnPointerDown(PointerEventData*) override { Note("down"); }
  void OnPointerUp(PointerEventData*) override { Note("up"); }
  void OnPointerClick(PointerEventData*) override { Note("click"); }
  void OnBeginDrag(PointerEventData*) override { Note("begin-drag"); }
  void OnDrag(PointerEventData* e) override {
    // The casts drop fractions toward zero, which keeps the text exact for whole-pixel moves: a
    // move of (300, 0) is noted as "drag 300,0".
    Note("drag " + std::to_string(static_cast<int>(e->delta.x)) + "," + std::to_string(static_cast<int>(e->delta.y)));
  }
  void OnEndDrag(PointerEventData*) override { Note("end-drag"); }

 private:
  void Note(const std::string& what) { log->push_back(what + " " + name()); }
};

// Only hears the press and release (no drag handler of its own).
class PressRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData*) override { log->push_back("down " + name()); }
  void OnPointerUp(PointerEventData*) override { log->push_back("up " + name()); }
};

class EventSystemTest : public UiFixture {
 protected:
  // Accepts any component and attaches the recorder to its object, so buttons, images and rects
  // can all be recorded. The log is connected at once, before any event can be sent.
  PointerRecorder* Record(Component* on) {
    auto* r = on->gameObject()->AddComponent<PointerRecorder>();
    r->log = &log;
    return r;
  }
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheTopmostButtonTakesTheClick) {
  // Under covers x from -150 to 150 and Over from -50 to 250, so x = 0 hits both, -120 only Under
  // and 200 only Over. Both end at y = 150, well below the tap at 400.
  MakeButton("Under", root(), {0, 0}, {300, 300});
  Button* over = MakeButton("Over", root(), {100, 0}, {300, 300});

  UiDriver::Tap(At(0, 0));         // both: the later sibling is on top
  UiDriver::Tap(At(-120, 0));      // only Under
  over->transform()->SetAsFirstSibling();
  UiDriver::Tap(At(0, 0));
  UiDriver::Tap(At(200, 0));       // only Over
  UiDriver::Tap(At(0, 400));       // nothing
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under", "Under", "Over"}));
}

TEST_F(EventSystemTest, CanvasSortingComesBeforeHierarchyOrder) {
  Canvas* high = MakeCanvas("High", 5);
  MakeButton("OnHigh", high->transform(), {0, 0}, {200, 200});
  Canvas* low = MakeCanvas("Low", -1);  // enabled last, yet sorted below
  MakeButton("OnLow", low->transform(), {0, 0}, {200, 200});
  // Added last of the three, yet OnHigh gets the tap: sibling and creation order count only once
  // the canvas sorting orders are equal.
  MakeButton("OnDefault", root(), {0, 0}, {200, 200});
  UiDriver::Tap(At(0, 0));

  // With equal sorting orders the canvas enabled later is drawn, and hit, on top.
  Canvas* late = MakeCanvas("Late", 5);
  MakeButton("OnLate", late->transform(), {0, 0}, {200, 200});
  UiDriver::Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"OnHigh", "OnLate"}));
  EXPECT_LT(high->renderOrder(), late->renderOrder());
}

// A button under another one that sits in a canvas group, or under a layer.
TEST_F(EventSystemTest, GroupsAndLayersOnTopDecideWhetherTheClickGetsThrough) {
  struct Case {
    const char* name;
    std::function<void(Button* top, GameObject* group, Image* layer)> setup;
    std::vector<std::string> expected;
  };
  // The cases separate two effects. An element that does not block raycasts lets the tap through
  // to Bottom, while one that blocks but is not interactable swallows it, so nothing is clicked.
  const Case cases[] = {
      {"plain", [](Button*, GameObject*, Image*) {}, {"Top"}},
      {"group not blocking raycasts",
       [](Button*, GameObject* g, Image*) { g->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {"Bottom"}},
      {"group not interactable",
       [](Button*, GameObject* g, Image*) { g->GetComponent<CanvasGroup>()->SetInteractable(false); }, {}},
      {"group disabled, not blocking",
       [](Button*, GameObject* g, Image*) {
         // A disabled group has no say, so its non-blocking flag is not applied and Top is hit as
         // in the plain case.
         g->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         g->GetComponent<CanvasGroup>()->SetEnabled(false);
       },
       {"Top"}},
      {"inner group ignoring a non-blocking parent",
       [](Button* top, GameObject* g, Image*) {
         g->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         // The inner group blocks raycasts by default and stops the parent's setting from reaching
         // Top.
         top->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       {"Top"}},
      {"top button not interactable", [](Button* top, GameObject*, Image*) { top->SetInteractable(false); }, {}},
      {"top graphic not a raycast target",
       [](Button* top, GameObject*, Image*) { top->GetComponent<Image>()->SetRaycastTarget(false); }, {"Bottom"}},
      {"top object inactive", [](Button* top, GameObject*, Image*) { top->gameObject()->SetActive(false); }, {"Bottom"}},
      {"invisible blocking layer",
       [](Button*, GameObject*, Image* layer) {
         layer->gameObject()->SetActive(true);
         // Zero alpha hides the layer but does not take it out of hit testing; only the raycast
         // target flag, as in the next case, does that.
         layer->SetColor(Color(0, 0, 0, 0));
       },
       {}},
      {"blocking layer not catching touches",
       [](Button*, GameObject*, Image* layer) {
         layer->gameObject()->SetActive(true);
         layer->SetRaycastTarget(false);
       },
       {"Top"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its scene in its own world, which is destroyed at the end of the iteration.
    // The clicks list belongs to the fixture and outlives it, so it is cleared by hand.
    World w(1);
    Screen::SetResolution(1080, 1920);
    Canvas* cv = MakeCanvas("Canvas");
    clicks.clear();
    MakeButton("Bottom", cv->transform(), {0, 0}, {400, 400});
    GameObject* group = MakeRect("Group", cv->transform(), {0, 0}, {400, 400})->gameObject();
    group->AddComponent<CanvasGroup>();
    Button* top = MakeButton("Top", group->transform(), {0, 0}, {200, 200});
    // Created after the group, so as the later sibling it lies on top of both buttons.
    Image* layer = MakeImage("Layer", cv->transform(), {0, 0}, {0, 0});
    auto* lrt = static_cast<RectTransform*>(layer->transform());
    // Anchors at opposite corners with a zero size delta stretch the layer over the whole canvas.
    // It starts inactive so that only the layer cases switch it on.
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    layer->gameObject()->SetActive(false);
    c.setup(top, group, layer);
    UiDriver::Tap(At(0, 0));
    EXPECT_EQ(clicks, c.expected);
  }
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedObject) {
  MakeButton("A", root(), {-200, 0}, {200, 200});
  MakeButton("B", root(), {200, 0}, {200, 200});
  UiDriver::Press(At(-200, 0));
  UiDriver::Release(At(200, 0));
  EXPECT_TRUE(clicks.empty());
  UiDriver::Press(At(-200, 0));
  // The move of (50, 50) is about 71 pixels, far past the drag threshold. With no drag handler to
  // take the press, A keeps it and still gets its click.
  UiDriver::Drag(At(-150, 50));  // still over A; A has no drag handler
  UiDriver::Release(At(-150, 50));
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheFingerUpAndDownTheHierarchy) {
  RectTransform* panel = MakeImage("Panel", root(), {0, 0}, {600, 600})->rectTransform();
  Record(panel);
  Record(MakeImage("Left", panel, {-150, 0}, {200, 200}));
  Record(MakeImage("Right", panel, {150, 0}, {200, 200}));
  // Left covers x from -250 to -50 and Right from 50 to 250; the last point (0, 250) is on Panel
  // alone.
  UiDriver::Press(At(-150, 0));
  UiDriver::Drag(At(150, 0));
  UiDriver::Drag(At(0, 250));
  UiDriver::Release(At(0, 250));
  // Enter runs from the child up to its parent. Panel gets no exit when the finger goes from Left
  // to Right, because it contains both. The drag stays with Left wherever the finger is, after
  // that move's exit and enter, and its deltas are per move: (150, 0) to (0, 250) gives -150,250.
  // Release off Left brings no click, and lifting the finger ends the hover on Panel.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Left", "enter Panel", "down Left", "exit Left", "enter Right",
                                           "begin-drag Left", "drag 300,0 Left", "exit Right", "drag -150,250 Left", "up Left",
                                           "end-drag Left", "exit Panel"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressFromAClickHandler) {
  RectTransform* list = MakeImage("List", root(), {0, 0}, {600, 600})->rectTransform();
  Record(list);
  Button* item = MakeButton("Item", list, {0, 0}, {200, 200});
  // Item hears only press and release, so the drag has to go up to its parent List.
  item->gameObject()->AddComponent<PressRecorder>()->log = &log;
  UiDriver::Press(At(0, 0));
  UiDriver::Drag(At(0, 9));  // under 10 pixels: no drag yet
  EXPECT_EQ(log, (std::vector<std::string>{"enter List", "down Item"}));
  UiDriver::Drag(At(0, 30));
  UiDriver::Release(At(0, 30));
  // The delta is 21, not 30, because the earlier 9 pixel move already advanced the position. Item
  // gets its up as soon as List takes the drag, before the real release. That release is still
  // over Item, so it is the drag that cancels the click.
  EXPECT_EQ(log, (std::vector<std::string>{"enter List", "down Item", "begin-drag List", "up Item", "drag 0,21 List",
                                           "end-drag List", "exit List"}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle) {
  RectTransform* view = MakeRect("View", root(), {0, 0}, {200, 200});
  view->gameObject()->AddComponent<RectMask2D>();
  // Wide reaches from x = -300 to 300 but View only from -100 to 100, so just the tap at 50 is
  // inside both.
  MakeButton("Wide", view, {0, 0}, {600, 100});
  MakeButton("Outside", view, {0, 400}, {100, 100});
  UiDriver::Tap(At(250, 0));  // on Wide, but outside the mask
  UiDriver::Tap(At(0, 400));  // Outside is culled
  UiDriver::Tap(At(50, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Wide"}));
  // Clipping in part does not cull: Wide, the first button under View, still has a valid depth.
  EXPECT_TRUE(view->GetComponentInChildren<Button>()->GetComponent<Image>()->depth() >= 0);
}

TEST_F(EventSystemTest, AStencilMaskClipsToItsGraphicAndPaddingShrinksTheHitArea) {
  RectTransform* view = MakeImage("View", root(), {0, 0}, {200, 200})->rectTransform();
  view->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Button* wide = MakeButton("Wide", view, {0, 0}, {600, 100});
  UiDriver::Tap(At(150, 0));  // outside the mask: nothing
  // The first value is the left padding: Wide starts at x = -300, and -300 + 220 = -80.
  wide->GetComponent<Image>()->SetRaycastPadding({220, 0, 0, 0});  // hit from x = -80 on
  UiDriver::Tap(At(-90, 0));  // inside the mask, but padded out: the view takes it
  EXPECT_TRUE(clicks.empty());
  UiDriver::Tap(At(-50, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Wide"}));
}

// A plug-in raycaster that reports one object everywhere, above every overlay canvas.
class EverywhereRaycaster : public BaseRaycaster {
 public:
  Ref<GameObject> target;
  // Adds its hit without looking at the position and leaves the results already in the list alone;
  // the event system picks the winner by sorting.
  void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override {
    RaycastResult r;
    r.gameObject = target;
    r.module = static_cast<BaseRaycaster*>(this);
    r.screenPosition = e.position;
    results.push_back(r);
  }
  Camera* eventCamera() const override { return nullptr; }
  int sortOrderPriority() const override { return 1000; }
};

TEST_F(EventSystemTest, PlugInRaycastersAreSortedByTheirPriorities) {
  MakeButton("Canvas button", root(), {0, 0}, {200, 200});
  GameObject* host = GameObject::Create("Host");
  auto* plugin = host->AddComponent<EverywhereRaycaster>();
  // A 10 pixel button far from the tap point, so a click on it at (0, 0) can only come from the
  // plug-in raycaster.
  Button* elsewhere = MakeButton("Elsewhere", root(), {400, 800}, {10, 10});
  plugin->target = elsewhere->gameObject();
  UiDriver::Tap(At(0, 0));
  plugin->SetEnabled(false);
  UiDriver::Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Elsewhere", "Canvas button"}));
}

TEST_F(EventSystemTest, TouchesFromInputReachTheUiInTheInputPhase) {
  MakeButton("Button", root(), {0, 0}, {200, 200});
  InputState& input = Input::state();
  // Press and release are both queued before a tick. The first tick handles only the press, so the
  // touch is over the button but nothing is clicked yet; after the second the touch is gone and no
  // longer counts as over anything.
  input.TouchDown(0, At(0, 0));
  input.TouchUp(0, At(0, 0));
  world.Tick(0.016f);
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
  EXPECT_TRUE(clicks.empty());
  world.Tick(0.016f);  // the release waits for the next frame
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, TheMouseClicksAndKeepsHovering) {
  Record(MakeButton("Button", root(), {0, 0}, {200, 200}));
  InputState& input = Input::state();
  input.SetMousePosition(At(0, 0));
  input.PressMouseButton(0);
  world.Tick(0.016f);
  input.ReleaseMouseButton(0);
  world.Tick(0.016f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
  // No exit follows the release: unlike a finger, the mouse stays over the button, so the pointer
  // query below is still true.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Button", "down Button", "up Button", "click Button"}));
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatThePointerHolds) {
  Button* b = MakeButton("Doomed", root(), {0, 0}, {200, 200});
  Record(b);
  // The listener destroys the button while its own click is being handled. From the release on, b
  // dangles and must not be used.
  b->onClick().AddListener([b] { Object::DestroyImmediate(b->gameObject()); });
  UiDriver::Press(At(0, 0));
  UiDriver::Release(At(0, 0));
  // A further tap at the same spot must neither reach the destroyed object nor add a second entry.
  UiDriver::Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Doomed"}));
  EXPECT_EQ(UiDriver::HitAt(At(0, 0)), nullptr);
}

TEST_F(EventSystemTest, AZeroScaledWindowCatchesNothing) {
  MakeButton("Below", root(), {0, 0}, {200, 200});
  RectTransform* window = MakeImage("Window", root(), {0, 0}, {800, 800})->rectTransform();
  // Window is the later sibling and would cover Below, but at zero scale it has no area, so the
  // first tap goes through. At full scale it catches the second, which leaves one click in total.
  window->SetLocalScale({0, 0, 0});
  UiDriver::Tap(At(0, 0));
  window->SetLocalScale({1, 1, 1});
  UiDriver::Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
}

}  // namespace
}  // namespace engine
