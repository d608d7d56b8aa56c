# Each fuzz target: its source and libraries here, its seed corpus in corpus/<name>/.
set(NORVANE_FUZZ_TARGETS reply admission)
set(NORVANE_FUZZ_SOURCE_reply ReplyFuzzer.cpp)
set(NORVANE_FUZZ_LIBRARIES_reply norvane_protocol)
set(NORVANE_FUZZ_SOURCE_admission AdmissionFuzzer.cpp)
set(NORVANE_FUZZ_LIBRARIES_admission norvane_protocol)
