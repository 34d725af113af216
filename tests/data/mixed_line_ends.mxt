"Line ends" 3 "CR only""07/15/2003 09:30""LF only"
"note"
"07/15/2003 10:00"
"CR LF"
"07/15/2003 11:00"
