// The list service of both kinds the plug-in uses: kind 1 (notes, reply
// lines), which walks in the order of addition, and kind 4 (intervals),
// whose order the plug-in does not rely on.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "probe_lists.h"

namespace hostcheck {

namespace {

// Elements per list in these checks.
constexpr std::size_t kElements = 5;
// A walk may show this many elements more than the list holds before it is
// cut off, so that duplicates show.
constexpr std::size_t kWalkSlack = 3;
// The argument handed through KyUtListApply.
constexpr int32_t kApplyArgument = 1234;

using Elements = std::array<Element, kElements>;

// Element i carries the number i + 1, so key 3 belongs to index 2; the checks that look up by key
// count on this.
Elements numbered() {
  Elements elements{};
  for (std::size_t i = 0; i < kElements; ++i) elements[i].number = static_cast<int32_t>(i + 1);
  return elements;
}

// Fills `list` with `elements`; the failure (if any) goes to `check`.
bool fill(Probe &probe, Check &check, KyUtList list, Elements &elements) {
  if (list == nullptr) {
    check.fail("KyUtListCreate returned null");
    return false;
  }
  // The list is given the addresses of the caller's elements, so these must outlive it. The checks
  // therefore declare the elements before the list, which is then destroyed first.
  for (Element &element : elements) probe.add(&element, list);
  return true;
}

// True when `walk` holds each of `elements` once and nothing else, then
// null; the failure goes to `check`.
bool eachOnce(Check &check, const Walk &walk, const Elements &elements, const char *which) {
  for (std::size_t i = 0; i < kElements; ++i) {
    // Elements are told apart by address, so an element that was copied or exchanged for one with
    // the same number counts as missing.
    const std::size_t seen = occurrences(walk.seen, &elements[i]);
    if (seen != 1) {
      check.fail("%s walk gave element %zu %zu times", which, i + 1, seen);
      return false;
    }
  }
  // Each of the five has been seen once by now, so a larger size means that the walk also gave a
  // pointer that is none of them. A walk cut off at its limit has not ended and fails here too.
  if (walk.seen.size() != kElements || !walk.ended) {
    check.fail("%s walk gave %zu elements%s, not %zu then null", which, walk.seen.size(),
               walk.ended ? "" : " and more", kElements);
    return false;
  }
  return true;
}

// True when every element was released once, or, given `only` (an index),
// that element once and the others never; the failure goes to `check`.
bool releasedOnce(Check &check, const Elements &elements,
                  std::optional<std::size_t> only = std::nullopt) {
  for (std::size_t i = 0; i < kElements; ++i) {
    // With `only` at 1, index 1 must show one release and the other four none; without it, all
    // five must show one.
    const int32_t expected = !only.has_value() || *only == i ? 1 : 0;
    if (elements[i].releases != expected) {
      check.fail("element %zu released %d times", i + 1, elements[i].releases);
      return false;
    }
  }
  return true;
}

// One set of checks run on one list kind. Each check makes its own elements and lists, so nothing
// carries over from one to the next and a failed check does not spoil those after it.
class KindChecks {
 public:
  KindChecks(Probe &probe, int32_t kind) : probe_(probe), kind_(kind) {
    // Appended piece by piece: mingw's GCC 12 warns falsely (-Wrestrict) on
    // the concatenation.
    prefix_ = "list kind ";
    prefix_ += std::to_string(kind);
    prefix_ += ": ";
  }

  void run() {
    create();
    addAndCount();
    walk();
    nestedWalks();
    find();
    remove();
    clear();
    apply();
    destroy();
  }

 private:
  // The prefix tells the kind, since the same checks run for both kinds and would otherwise report
  // under equal names.
  std::string name(const char *what) const {
    std::string name = prefix_;
    name += what;
    return name;
  }

  void create() {
    Check check(probe_.report, name("create with both callbacks and with null ones"),
                "make KyUtListCreate accept kinds 1 and 4, with null callbacks too");
    Elements elements = numbered();
    ScopedList both(probe_, releaseElement, compareElement, kind_);
    if (both.get() == nullptr) return check.fail("with both callbacks: null");
    ScopedList none(probe_, nullptr, nullptr, kind_);
    if (none.get() == nullptr) return check.fail("with null callbacks: null");
    // A list without callbacks takes elements and walks them all the same.
    fill(probe_, check, none.get(), elements);
    // The elements still have to be walked here although the list has no callback to compare or
    // release them with.
    eachOnce(check, walkList(probe_, none.get(), kElements + kWalkSlack), elements,
             "with null callbacks, the");
  }

  void addAndCount() {
    Check check(probe_.report, name("add and count"),
                "make KyUtListCount give the number of elements added");
    Elements elements = numbered();
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (list.get() == nullptr) return check.fail("KyUtListCreate returned null");
    if (const int32_t count = countOf(probe_, list.get()); count != 0) {
      return check.fail("a new list counted %d", count);
    }
    // Counting after every add, not just at the end, shows the first add at which the count goes
    // wrong: after the first add it must be 1, after the last 5.
    for (std::size_t i = 0; i < kElements; ++i) {
      probe_.add(&elements[i], list.get());
      const int32_t count = countOf(probe_, list.get());
      if (count != static_cast<int32_t>(i + 1)) {
        return check.fail("count %d after %zu adds", count, i + 1);
      }
    }
    eachOnce(check, walkList(probe_, list.get(), kElements + kWalkSlack), elements, "the");
  }

  void walk() {
    // Both kinds must give each element once; only the ordered kind is also held to the sequence
    // of the adds.
    const bool ordered = kind_ == KY_UT_LIST_ORDERED;
    Check check(probe_.report,
                name(ordered ? "rewind and next walk in the order of addition, then null"
                             : "rewind and next give every element once, then null"),
                ordered ? "make kind 1 lists walk in the order of addition"
                        : "make KyUtListNext give each element once, then null");
    Elements elements = numbered();
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, list.get(), elements)) return;
    const Walk first = walkList(probe_, list.get(), kElements + kWalkSlack);
    // Has to come before the order test: it proves that the walk holds five pointers, all to known
    // elements, so indexing `seen` and casting its entries to Element is valid below.
    if (!eachOnce(check, first, elements, "the")) return;
    if (ordered) {
      for (std::size_t i = 0; i < kElements; ++i) {
        if (first.seen[i] != &elements[i]) {
          return check.fail("step %zu of the walk gave element %d, added as number %zu", i + 1,
                            static_cast<const Element *>(first.seen[i])->number, i + 1);
        }
      }
    }
    // A walk stopped early; the next rewind starts over.
    int32_t error = 0;
    // Leaves the cursor after the second element. If the next walk went on from there, an ordered
    // list would give only elements 3, 4 and 5, and element 1 would be reported as given 0 times.
    KYHC_CALL(probe_.host, KyUtListRewind, list.get(), &error);
    KYHC_CALL(probe_.host, KyUtListNext, list.get(), &error);
    KYHC_CALL(probe_.host, KyUtListNext, list.get(), &error);
    const Walk again = walkList(probe_, list.get(), kElements + kWalkSlack);
    if (!eachOnce(check, again, elements, "after a walk stopped early, the next")) return;
    // Applies to the interval kind as well: its order is free, but it must be the same on each
    // walk of an unchanged list.
    if (again.seen != first.seen) check.fail("a second walk gave another order than the first");
  }

  void nestedWalks() {
    Check check(probe_.report, name("walks of two lists nest"),
                "give every list a cursor of its own");
    Elements outerElements = numbered();
    Elements innerElements = numbered();
    ScopedList outer(probe_, releaseElement, compareElement, kind_);
    ScopedList inner(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, outer.get(), outerElements) ||
        !fill(probe_, check, inner.get(), innerElements)) {
      return;
    }
    // The outer walk is written out by hand because a whole inner walk has to run between two of
    // its steps.
    Walk walk;
    int32_t error = 0;
    KYHC_CALL(probe_.host, KyUtListRewind, outer.get(), &error);
    // Stops after 8 elements, so an outer list that starts over each time cannot loop forever;
    // `walk.ended` is then not set here.
    while (walk.seen.size() < kElements + kWalkSlack) {
      void *element = KYHC_CALL(probe_.host, KyUtListNext, outer.get(), &error);
      if (element == nullptr) {
        walk.ended = true;
        break;
      }
      walk.seen.push_back(element);
      // Runs the inner list to its end after each outer step. With one cursor shared by both
      // lists, the outer walk would lose its place, for instance ending after its first element.
      if (!eachOnce(check, walkList(probe_, inner.get(), kElements + kWalkSlack), innerElements,
                    "the inner")) {
        return;
      }
    }
    eachOnce(check, walk, outerElements, "the outer");
  }

  void find() {
    Check check(probe_.report, name("find by key through the compare callback"),
                "make KyUtListFind call the compare callback at every find");
    Elements elements = numbered();
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, list.get(), elements)) return;
    int32_t error = 0;
    // The counter runs on across checks, so only its change since this point tells whether this
    // find called the callback.
    const uint32_t comparesBefore = compareCalls();
    Key key{3};
    void *found = KYHC_CALL(probe_.host, KyUtListFind, &key, list.get(), &error);
    if (found != &elements[2])
      return check.fail("key 3 found %s", found ? "another element" : "null");
    // A right answer is not enough: a list that found the element through an index of its own
    // would pass the test above but fail here.
    if (compareCalls() == comparesBefore) return check.fail("the compare callback was not called");
    key.number = 99;
    found = KYHC_CALL(probe_.host, KyUtListFind, &key, list.get(), &error);
    if (found != nullptr) return check.fail("key 99 (in no element) found an element");
    // A note is still found after its number changes in the list.
    elements[1].number = 17;
    // The numbers are now 1, 17, 3, 4, 5. A list that had stored the keys when the elements were
    // added would still know this one as 2 and miss it.
    key.number = 17;
    found = KYHC_CALL(probe_.host, KyUtListFind, &key, list.get(), &error);
    if (found != &elements[1]) return check.fail("an element renumbered in the list was not found");
    // Finding must leave the list as it was, whether the key was there or not.
    if (const int32_t count = countOf(probe_, list.get());
        count != static_cast<int32_t>(kElements)) {
      check.fail("the list counted %d after finds, not %zu", count, kElements);
    }
  }

  void remove() {
    Check check(probe_.report, name("remove releases the element once through the callback"),
                "make KyUtListRemove release once through the callback, error word 0");
    Elements elements = numbered();
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, list.get(), elements)) return;
    // Starts at 0, so a service that leaves the word untouched on success passes as well as one
    // that writes 0.
    int32_t error = 0;
    Key key{2};
    KYHC_CALL(probe_.host, KyUtListRemove, &key, list.get(), &error);
    if (error != 0)
      return check.fail("error word %d after removing an element that is there", error);
    // The key 2 belongs to index 1, so only that element may have been released. The list is still
    // alive here, so the releases made when it is destroyed do not blur the count.
    if (!releasedOnce(check, elements, 1)) return;
    if (const int32_t count = countOf(probe_, list.get());
        count != static_cast<int32_t>(kElements - 1)) {
      return check.fail("count %d after the remove, not %zu", count, kElements - 1);
    }
    // Count and walk are tested apart, since a list could lower its count and still hand out the
    // released element.
    const Walk walk = walkList(probe_, list.get(), kElements + kWalkSlack);
    if (occurrences(walk.seen, &elements[1]) != 0)
      check.fail("the walk still gave the removed element");
  }

  void clear() {
    Check check(probe_.report, name("clear releases every element once and keeps the list"),
                "make KyUtListClear release each element once, error word 0");
    Elements elements = numbered();
    // Declared before the list, like the others, because the list still holds it when it is
    // destroyed.
    Element later{};
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, list.get(), elements)) return;
    int32_t error = 0;
    KYHC_CALL(probe_.host, KyUtListClear, list.get(), &error);
    if (error != 0) return check.fail("error word %d after the clear", error);
    // Tested before the list goes out of scope, so the releases seen are those of the clear itself
    // and not of the list's destruction.
    if (!releasedOnce(check, elements)) return;
    if (const int32_t count = countOf(probe_, list.get()); count != 0) {
      return check.fail("count %d after the clear", count);
    }
    // A small limit is enough, since one element already fails the check.
    if (!walkList(probe_, list.get(), kWalkSlack).seen.empty()) {
      return check.fail("a walk after the clear gave an element");
    }
    probe_.add(&later, list.get());
    const Walk walk = walkList(probe_, list.get(), kWalkSlack);
    // The size is tested before `seen[0]` is read, so an empty walk fails without reading past the
    // end. The limit of 3 leaves room for leftover elements to show.
    if (countOf(probe_, list.get()) != 1 || walk.seen.size() != 1 || walk.seen[0] != &later) {
      check.fail("an element added after the clear was not the list's one element");
    }
  }

  void apply() {
    Check check(probe_.report, name("apply visits every element with the argument"),
                "make KyUtListApply call the function once per element");
    Elements elements = numbered();
    ScopedList list(probe_, releaseElement, compareElement, kind_);
    if (!fill(probe_, check, list.get(), elements)) return;
    int32_t error = 0;
    KYHC_CALL(probe_.host, KyUtListApply, list.get(), visitElement, kApplyArgument, &error);
    // Visits and argument are tested apart: the first shows skipped or repeated elements, the
    // second an argument changed on its way to the function.
    for (std::size_t i = 0; i < kElements; ++i) {
      if (elements[i].visits != 1) {
        return check.fail("element %zu visited %d times", i + 1, elements[i].visits);
      }
      if (elements[i].lastArgument != kApplyArgument) {
        return check.fail("element %zu visited with the argument %d, not %d", i + 1,
                          elements[i].lastArgument, kApplyArgument);
      }
    }
  }

  void destroy() {
    Check check(probe_.report, name("destroy releases every element once"),
                "make KyUtListFree release each element once");
    Elements elements = numbered();
    {
      // The inner scope ends the list while the elements live on, so that their release counts can
      // be read afterwards. A failed fill also leaves through this scope and frees the list.
      ScopedList list(probe_, releaseElement, compareElement, kind_);
      if (!fill(probe_, check, list.get(), elements)) return;
    }  // KyUtListFree here
    if (!releasedOnce(check, elements)) return;
    // Goes out of scope at the end of the function, so freeing a list that never held an element
    // is exercised too, though only its creation is judged here.
    ScopedList empty(probe_, releaseElement, compareElement, kind_);
    if (empty.get() == nullptr) check.fail("KyUtListCreate returned null for an empty list");
  }

  Probe &probe_;
  int32_t kind_;
  std::string prefix_;
};

}  // namespace

void checkLists(Probe &probe) {
  // Each kind gets an object of its own, and both go through the same checks in the same order.
  KindChecks(probe, KY_UT_LIST_ORDERED).run();
  KindChecks(probe, KY_UT_LIST_INTERVALS).run();
}

}  // namespace hostcheck
