# The two commands of the README. Both set up a fresh Debian machine first.
JOBS ?= $(shell nproc)
# A window where there is a display; else the scripted player plays the level headless for 1000 s of
# game time on a fresh store of its own and prints what happens, ending with a summary.
AUTOPLAY_STORE := build/autoplay.db
PLAY_ARGS ?= $(if $(DISPLAY),--window,--headless --autoplay --quiet --seed 1 --seconds 1000 --store $(AUTOPLAY_STORE))

.PHONY: play test deps build bench clean

# A build folder made by another generator (the presets used Unix Makefiles before Ninja) cannot be
# reconfigured; it is started afresh.
define drop_foreign_build
	@if [ -f build/$(1)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' build/$(1)/CMakeCache.txt; then \
	  echo "build/$(1) was made by another generator; starting it afresh"; rm -rf build/$(1); fi
endef

deps:
	@bash tools/ensure-deps.sh

build: deps
	$(call drop_foreign_build,release)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	@rm -f $(AUTOPLAY_STORE) $(AUTOPLAY_STORE)-wal $(AUTOPLAY_STORE)-shm
	./build/release/App/zorrel-game $(PLAY_ARGS)

test: build
	ctest --preset release -j $(JOBS)
ifeq ($(CI),true)
	$(call drop_foreign_build,asan)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
endif

bench: build
	./build/release/bench/zorrel_bench

clean:
	rm -rf build
